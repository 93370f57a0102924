/*
 * Gathers the translatable texts under widget trees into three parallel vectors: the original
 * strings, editable copies handed out by Texts(), and a setter per text that puts a string back on
 * its widget. Each root is walked for list rows, then labels, then buttons, then list widgets, so
 * the index of a text in Texts() follows that order. A shared seen-set makes each widget count
 * once across roots and kinds. Callers edit the strings in place and then call WriteBack, which
 * sends only the changed ones to their widgets.
 */
#include "app/translatable_texts.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QSet>

#include "app/list_row.h"
#include "i18n/title_text.h"

namespace vaporin {

QString WithKey(const QString& text, const QKeySequence& key) {
  return text + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) + QLatin1Char(')');
}

QString WithoutAccelerator(const QString& text) {
  // The std::string overload does the work; the text goes through UTF-8 both ways.
  return QString::fromStdString(vaporin::WithoutAccelerator(text.toStdString()));
}

TranslatableTexts::TranslatableTexts(std::initializer_list<const QWidget*> roots,
                                     std::initializer_list<const QWidget*> excluded) {
  // Only the excluded widgets themselves are marked; their children are still found from the root
  // unless they are excluded too.
  QSet<const QObject*> seen(excluded.begin(), excluded.end());
  auto firstTime = [&seen](const QObject* object) {
    if (seen.contains(object)) return false;
    seen.insert(object);
    return true;
  };
  for (const QWidget* root : roots) {
    for (ListRow* row : root->findChildren<ListRow*>()) {
      if (!firstTime(row)) continue;
      // The row's title label is marked so the label pass below skips it; the row's text is set
      // through SetText instead.
      seen.insert(row->TitleLabel());
      Add(row->Text(), [row](const QString& text) { row->SetText(text); });
    }
    for (QLabel* label : root->findChildren<QLabel*>()) {
      if (!firstTime(label)) continue;
      // Labels size themselves to their text.
      Add(label->text(), [label](const QString& text) {
        label->setText(text);
        label->adjustSize();
      });
    }
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
      if (firstTime(button)) {
        Add(button->text(), [button](const QString& text) { button->setText(text); });
      }
    }
    for (QListWidget* list : root->findChildren<QListWidget*>()) {
      if (!firstTime(list)) continue;
      for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        Add(item->text(), [item](const QString& text) { item->setText(text); });
      }
    }
  }
}

// The three vectors grow together, so index i ties an original, its editable copy and its setter.
void TranslatableTexts::Add(const QString& text, std::function<void(const QString&)> setter) {
  originals_.push_back(text.toStdString());
  texts_.push_back(originals_.back());
  setters_.push_back(std::move(setter));
}

void TranslatableTexts::WriteBack() const {
  for (size_t i = 0; i < texts_.size(); ++i) {
    // Unchanged texts are skipped, so their widgets are neither reset nor, for labels, resized.
    if (texts_[i] != originals_[i]) setters_[i](QString::fromStdString(texts_[i]));
  }
}

}  // namespace vaporin
