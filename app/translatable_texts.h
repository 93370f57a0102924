#pragma once

#include <QKeySequence>
#include <QString>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class QWidget;

namespace vaporin {

// The window's texts that take part in translation, as plain strings: the titles of list
// rows, labels, buttons and list items under the roots, hidden ones included. Edit boxes,
// combo-box items and the excluded widgets stay out.
// A menu's or a button's text as a title or a screen reader's name, without its accelerator.
QString WithoutAccelerator(const QString& text);

// "Save chart (Strg+S)": a tooltip naming a control's key as the desktop spells it in the
// language of Qt's translations in force.
QString WithKey(const QString& text, const QKeySequence& key);

class TranslatableTexts {
 public:
  TranslatableTexts(std::initializer_list<const QWidget*> roots,
                    std::initializer_list<const QWidget*> excluded);

  std::vector<std::string>& Texts() { return texts_; }
  // Writes every text that changed back to its widget.
  void WriteBack() const;

 private:
  void Add(const QString& text, std::function<void(const QString&)> setter);

  std::vector<std::string> originals_;
  std::vector<std::string> texts_;
  std::vector<std::function<void(const QString&)>> setters_;
};

}  // namespace vaporin
