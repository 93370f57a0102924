#include "i18n/project_texts.h"

namespace vaporin {

// Columns as in the window's table: English first, then de, es, fr, it, ja, ru, zh_cn, zh_tw.
const std::array<TranslationRow, ProjectTextCount> ProjectTextRows = {{
    {
        "Name",    // en
        "Name",    // de
        "Nombre",  // es
        "Nom",     // fr
        "Nome",    // it
        "名前",    // ja
        "Имя",     // ru
        "名称",    // zh_cn
        "名稱",    // zh_tw
    },
    {
        "Note",        // en
        "Notiz",       // de
        "Nota",        // es
        "Note",        // fr
        "Nota",        // it
        "メモ",        // ja
        "Примечание",  // ru
        "备注",        // zh_cn
        "備註",        // zh_tw
    },
    {
        "Vapour pressure",            // en
        "Dampfdruck",                 // de
        "Presión de vapor",           // es
        "Pression de vapeur",         // fr
        "Pressione di vapore",        // it
        "水蒸気分圧",                 // ja
        "Парциальное давление пара",  // ru
        "水蒸气分压",                 // zh_cn
        "水蒸氣分壓",                 // zh_tw
    },
    {
        "Density",          // en
        "Dichte",           // de
        "Densidad",         // es
        "Masse volumique",  // fr
        "Densità",          // it
        "密度",             // ja
        "Плотность",        // ru
        "密度",             // zh_cn
        "密度",             // zh_tw
    },
    {
        "State points",      // en
        "Zustandspunkte",    // de
        "Puntos de estado",  // es
        "Points d’état",     // fr
        "Punti di stato",    // it
        "状態点",            // ja
        "Точки состояния",   // ru
        "状态点",            // zh_cn
        "狀態點",            // zh_tw
    },
    {
        "Add point",         // en
        "Punkt hinzufügen",  // de
        "Añadir punto",      // es
        "Ajouter un point",  // fr
        "Aggiungi punto",    // it
        "点を追加",          // ja
        "Добавить точку",    // ru
        "添加状态点",        // zh_cn
        "新增狀態點",        // zh_tw
    },
    {
        "&File",         // en
        "&Datei",        // de
        "&Archivo",      // es
        "&Fichier",      // fr
        "&File",         // it
        "ファイル(&F)",  // ja
        "&Файл",         // ru
        "文件(&F)",      // zh_cn
        "檔案(&F)",      // zh_tw
    },
    {
        "&New",      // en
        "&Neu",      // de
        "&Nuevo",    // es
        "&Nouveau",  // fr
        "&Nuovo",    // it
        "新規(&N)",  // ja
        "&Создать",  // ru
        "新建(&N)",  // zh_cn
        "新增(&N)",  // zh_tw
    },
    {
        "&Open…",     // en
        "Ö&ffnen…",   // de
        "&Abrir…",    // es
        "&Ouvrir…",   // fr
        "&Apri…",     // it
        "開く(&O)…",  // ja
        "&Открыть…",  // ru
        "打开(&O)…",  // zh_cn
        "開啟(&O)…",  // zh_tw
    },
    {
        "&Save",         // en
        "&Speichern",    // de
        "&Guardar",      // es
        "&Enregistrer",  // fr
        "&Salva",        // it
        "保存(&S)",      // ja
        "&Сохранить",    // ru
        "保存(&S)",      // zh_cn
        "儲存(&S)",      // zh_tw
    },
    {
        "Save &As…",              // en
        "Speichern &unter…",      // de
        "Guardar &como…",         // es
        "Enregistrer &sous…",     // fr
        "Salva &con nome…",       // it
        "名前を付けて保存(&A)…",  // ja
        "Сохранить &как…",        // ru
        "另存为(&A)…",            // zh_cn
        "另存新檔(&A)…",          // zh_tw
    },
    {
        "&Export CSV…",            // en
        "CSV &exportieren…",       // de
        "&Exportar CSV…",          // es
        "&Exporter en CSV…",       // fr
        "&Esporta CSV…",           // it
        "CSVをエクスポート(&E)…",  // ja
        "&Экспорт в CSV…",         // ru
        "导出 CSV(&E)…",           // zh_cn
        "匯出 CSV(&E)…",           // zh_tw
    },
    {
        "&Close",      // en
        "&Schließen",  // de
        "&Cerrar",     // es
        "&Fermer",     // fr
        "&Chiudi",     // it
        "閉じる(&C)",  // ja
        "&Закрыть",    // ru
        "关闭(&C)",    // zh_cn
        "關閉(&C)",    // zh_tw
    },
    {
        "&Edit",        // en
        "&Bearbeiten",  // de
        "&Editar",      // es
        "&Édition",     // fr
        "&Modifica",    // it
        "編集(&E)",     // ja
        "&Правка",      // ru
        "编辑(&E)",     // zh_cn
        "編輯(&E)",     // zh_tw
    },
    {
        "&Undo",         // en
        "&Rückgängig",   // de
        "&Deshacer",     // es
        "&Annuler",      // fr
        "&Annulla",      // it
        "元に戻す(&U)",  // ja
        "&Отменить",     // ru
        "撤销(&U)",      // zh_cn
        "復原(&U)",      // zh_tw
    },
    {
        "&Redo",              // en
        "&Wiederherstellen",  // de
        "&Rehacer",           // es
        "&Rétablir",          // fr
        "&Ripeti",            // it
        "やり直し(&R)",       // ja
        "&Повторить",         // ru
        "重做(&R)",           // zh_cn
        "取消復原(&R)",       // zh_tw
    },
    {
        "&Copy",        // en
        "&Kopieren",    // de
        "&Copiar",      // es
        "&Copier",      // fr
        "&Copia",       // it
        "コピー(&C)",   // ja
        "&Копировать",  // ru
        "复制(&C)",     // zh_cn
        "複製(&C)",     // zh_tw
    },
    {
        "&Delete",     // en
        "&Löschen",    // de
        "&Eliminar",   // es
        "&Supprimer",  // fr
        "&Elimina",    // it
        "削除(&D)",    // ja
        "&Удалить",    // ru
        "删除(&D)",    // zh_cn
        "刪除(&D)",    // zh_tw
    },
    {
        "Move &Up",            // en
        "Nach &oben",          // de
        "Mover &arriba",       // es
        "&Monter",             // fr
        "Sposta &su",          // it
        "上へ移動(&U)",        // ja
        "Переместить &вверх",  // ru
        "上移(&U)",            // zh_cn
        "上移(&U)",            // zh_tw
    },
    {
        "Move &Down",         // en
        "Nach &unten",        // de
        "Mover a&bajo",       // es
        "&Descendre",         // fr
        "Sposta &giù",        // it
        "下へ移動(&D)",       // ja
        "Переместить &вниз",  // ru
        "下移(&D)",           // zh_cn
        "下移(&D)",           // zh_tw
    },
    {
        "Untitled",      // en
        "Unbenannt",     // de
        "Sin título",    // es
        "Sans titre",    // fr
        "Senza titolo",  // it
        "無題",          // ja
        "Без имени",     // ru
        "未命名",        // zh_cn
        "未命名",        // zh_tw
    },
    {
        "Save the changes to %1?",                // en
        "Änderungen an %1 speichern?",            // de
        "¿Guardar los cambios en %1?",            // es
        "Enregistrer les modifications de %1 ?",  // fr
        "Salvare le modifiche a %1?",             // it
        "%1 の変更を保存しますか?",               // ja
        "Сохранить изменения в %1?",              // ru
        "是否保存对 %1 的更改？",                 // zh_cn
        "是否儲存對 %1 的變更？",                 // zh_tw
    },
    {
        "%1 cannot be opened: %2",            // en
        "%1 kann nicht geöffnet werden: %2",  // de
        "No se puede abrir %1: %2",           // es
        "Impossible d’ouvrir %1 : %2",        // fr
        "Impossibile aprire %1: %2",          // it
        "%1 を開けません: %2",                // ja
        "Не удаётся открыть %1: %2",          // ru
        "无法打开 %1：%2",                    // zh_cn
        "無法開啟 %1：%2",                    // zh_tw
    },
    {
        "%1 cannot be saved: %2",                // en
        "%1 kann nicht gespeichert werden: %2",  // de
        "No se puede guardar %1: %2",            // es
        "Impossible d’enregistrer %1 : %2",      // fr
        "Impossibile salvare %1: %2",            // it
        "%1 を保存できません: %2",               // ja
        "Не удаётся сохранить %1: %2",           // ru
        "无法保存 %1：%2",                       // zh_cn
        "無法儲存 %1：%2",                       // zh_tw
    },
    {
        "Vaporin projects (*.vaporin)",      // en
        "Vaporin-Projekte (*.vaporin)",      // de
        "Proyectos de Vaporin (*.vaporin)",  // es
        "Projets Vaporin (*.vaporin)",       // fr
        "Progetti Vaporin (*.vaporin)",      // it
        "Vaporin プロジェクト (*.vaporin)",  // ja
        "Проекты Vaporin (*.vaporin)",       // ru
        "Vaporin 项目 (*.vaporin)",          // zh_cn
        "Vaporin 專案 (*.vaporin)",          // zh_tw
    },
    {
        "CSV files (*.csv)",     // en
        "CSV-Dateien (*.csv)",   // de
        "Archivos CSV (*.csv)",  // es
        "Fichiers CSV (*.csv)",  // fr
        "File CSV (*.csv)",      // it
        "CSV ファイル (*.csv)",  // ja
        "Файлы CSV (*.csv)",     // ru
        "CSV 文件 (*.csv)",      // zh_cn
        "CSV 檔案 (*.csv)",      // zh_tw
    },
    {
        "&Quit",     // en
        "&Beenden",  // de
        "&Salir",    // es
        "&Quitter",  // fr
        "&Esci",     // it
        "終了(&Q)",  // ja
        "В&ыход",    // ru
        "退出(&Q)",  // zh_cn
        "結束(&Q)",  // zh_tw
    },
    {
        "Vaporin ended last time without saving the changes to %1. They are open again: save "
        "them, or close without saving to let them go.",  // en
        "Vaporin wurde zuletzt beendet, ohne die Änderungen an %1 zu speichern. Sie sind "
        "wieder geöffnet: Speichern Sie sie, oder schließen Sie ohne Speichern, um sie zu "
        "verwerfen.",  // de
        "Vaporin se cerró la última vez sin guardar los cambios de %1. Vuelven a estar "
        "abiertos: guárdelos, o cierre sin guardar para descartarlos.",  // es
        "Vaporin s’est fermé la dernière fois sans enregistrer les modifications de %1. Elles "
        "sont de nouveau ouvertes : enregistrez-les, ou fermez sans enregistrer pour les "
        "abandonner.",  // fr
        "L’ultima volta Vaporin si è chiuso senza salvare le modifiche a %1. Sono di nuovo "
        "aperte: salvatele, oppure chiudete senza salvare per scartarle.",  // it
        "前回 Vaporin は %1 "
        "の変更を保存せずに終了しました。変更は再び開かれています。保存するか、保存せずに閉じて"
        "破棄してください。",  // ja
        "В прошлый раз Vaporin завершился, не сохранив изменения в %1. Они снова открыты: "
        "сохраните их или закройте без сохранения, чтобы отказаться от них.",  // ru
        "Vaporin 上次结束时没有保存对 %1 "
        "的更改。这些更改已重新打开：请保存，或不保存就关闭以放弃它们。",  // zh_cn
        "Vaporin 上次結束時沒有儲存對 %1 "
        "的變更。這些變更已重新開啟：請儲存，或不儲存就關閉以放棄它們。",  // zh_tw
    },
    {
        "Vaporin ended last time without saving changes, but the copy it kept of them cannot "
        "be read (%2). It stays where it is: %1",  // en
        "Vaporin wurde zuletzt beendet, ohne Änderungen zu speichern, aber die Kopie, die es "
        "davon behielt, kann nicht gelesen werden (%2). Sie bleibt, wo sie ist: %1",  // de
        "Vaporin se cerró la última vez sin guardar cambios, pero la copia que guardó de ellos "
        "no se puede leer (%2). Se queda donde está: %1",  // es
        "Vaporin s’est fermé la dernière fois sans enregistrer des modifications, mais la copie "
        "qu’il en a gardée ne peut pas être lue (%2). Elle reste où elle est : %1",  // fr
        "L’ultima volta Vaporin si è chiuso senza salvare delle modifiche, ma la copia che ne ha "
        "tenuto non si può leggere (%2). Resta dov’è: %1",  // it
        "前回 Vaporin は変更を保存せずに終了しましたが、保存していたその写しを読み込めません"
        "（%2）。写しはそのまま残してあります: %1",  // ja
        "В прошлый раз Vaporin завершился, не сохранив изменения, но сохранённую им копию "
        "прочитать нельзя (%2). Она осталась на месте: %1",                                  // ru
        "Vaporin 上次结束时没有保存更改，但它保留的副本无法读取（%2）。副本仍留在原处：%1",  // zh_cn
        "Vaporin 上次結束時沒有儲存變更，但它保留的副本無法讀取（%2）。副本仍留在原處：%1",  // zh_tw
    },
    {
        "%1 was written by a newer version of Vaporin. What this version knows of it is "
        "open; the rest is kept as it is when you save.",  // en
        "%1 wurde von einer neueren Version von Vaporin geschrieben. Was diese Version davon "
        "kennt, ist geöffnet; der Rest bleibt beim Speichern erhalten.",  // de
        "%1 fue escrito por una versión más reciente de Vaporin. Lo que esta versión conoce "
        "de él está abierto; el resto se conserva tal cual al guardar.",  // es
        "%1 a été écrit par une version plus récente de Vaporin. Ce que cette version en "
        "connaît est ouvert ; le reste est conservé tel quel à l’enregistrement.",  // fr
        "%1 è stato scritto da una versione più recente di Vaporin. Ciò che questa versione "
        "ne conosce è aperto; il resto viene conservato così com’è al salvataggio.",  // it
        "%1 は新しいバージョンの Vaporin で書かれています。このバージョンが知っている部分を"
        "開きました。残りは保存時にそのまま保持されます。",  // ja
        "%1 записан более новой версией Vaporin. Открыто то, что известно этой версии; "
        "остальное при сохранении сохраняется без изменений.",                               // ru
        "%1 由较新版本的 Vaporin 写入。已打开此版本所知的部分；其余部分在保存时保持原样。",  // zh_cn
        "%1 由較新版本的 Vaporin 寫入。已開啟此版本所知的部分；其餘部分在儲存時保持原樣。",  // zh_tw
    },
}};

std::string_view ProjectTextIn(ProjectTextId id, std::string_view code) {
  return TextIn(ProjectTextRows[static_cast<size_t>(id)], code);
}

}  // namespace vaporin
