#include "i18n/system_texts.h"

namespace vaporin {

// Columns as in the window's table: English first, then de, es, fr, it, ja, ru, zh_cn, zh_tw.
const std::array<TranslationRow, SystemTextCount> SystemTextRows = {{
    {
        "The streams' flows add up to nothing",       // en
        "Die Luftströme ergeben zusammen nichts",     // de
        "Los caudales de las corrientes suman cero",  // es
        "Les débits des flux ne font rien au total",  // fr
        "Le portate dei flussi sommate danno zero",   // it
        "流れの風量の合計がゼロです",                 // ja
        "Сумма расходов потоков равна нулю",          // ru
        "各气流的风量之和为零",                       // zh_cn
        "各氣流的風量之和為零",                       // zh_tw
    },
    {
        "The mixture lies past saturation (fog)",                // en
        "Die Mischung liegt jenseits der Sättigung (Nebel)",     // de
        "La mezcla queda más allá de la saturación (niebla)",    // es
        "Le mélange est au-delà de la saturation (brouillard)",  // fr
        "La miscela è oltre la saturazione (nebbia)",            // it
        "混合空気は飽和を超えています（霧）",                    // ja
        "Смесь лежит за линией насыщения (туман)",               // ru
        "混合空气超过饱和（雾）",                                // zh_cn
        "混合空氣超過飽和（霧）",                                // zh_tw
    },
    {
        "No process makes this point",          // en
        "Kein Prozess bildet diesen Punkt",     // de
        "Ningún proceso forma este punto",      // es
        "Aucune évolution ne forme ce point",   // fr
        "Nessun processo forma questo punto",   // it
        "この点を作るプロセスがありません",     // ja
        "Ни один процесс не строит эту точку",  // ru
        "没有过程生成此点",                     // zh_cn
        "沒有過程產生此點",                     // zh_tw
    },
    {
        "Processes in a cycle: %1",   // en
        "Prozesse im Kreis: %1",      // de
        "Procesos en ciclo: %1",      // es
        "Évolutions en boucle : %1",  // fr
        "Processi in ciclo: %1",      // it
        "循環するプロセス：%1",       // ja
        "Процессы по кругу: %1",      // ru
        "过程成环：%1",               // zh_cn
        "過程成環：%1",               // zh_tw
    },
    {
        "%1 has no state",          // en
        "%1 hat keinen Zustand",    // de
        "%1 no tiene estado",       // es
        "%1 n’a pas d’état",        // fr
        "%1 non ha uno stato",      // it
        "%1 には状態がありません",  // ja
        "У %1 нет состояния",       // ru
        "%1 没有状态",              // zh_cn
        "%1 沒有狀態",              // zh_tw
    },
    {
        "No airflow arrives at %1",             // en
        "Bei %1 kommt kein Luftstrom an",       // de
        "Ningún caudal de aire llega a %1",     // es
        "Aucun débit d’air n’arrive en %1",     // fr
        "Nessuna portata d’aria arriva in %1",  // it
        "%1 に到達する風量がありません",        // ja
        "К %1 не приходит расход воздуха",      // ru
        "没有风量到达 %1",                      // zh_cn
        "沒有風量到達 %1",                      // zh_tw
    },
    {
        "%1 (carried)",     // en
        "%1 (übernommen)",  // de
        "%1 (arrastrado)",  // es
        "%1 (reporté)",     // fr
        "%1 (riportato)",   // it
        "%1（引継ぎ）",     // ja
        "%1 (перенесён)",   // ru
        "%1（沿用）",       // zh_cn
        "%1（沿用）",       // zh_tw
    },
    {
        "Airflow of %1, as it arrives",          // en
        "Luftstrom von %1, wie er ankommt",      // de
        "Caudal de aire de %1, tal como llega",  // es
        "Débit d’air de %1, tel qu’il arrive",   // fr
        "Portata d’aria di %1, come arriva",     // it
        "%1 の風量（到達したまま）",             // ja
        "Расход воздуха %1, как он приходит",    // ru
        "%1 的风量（按到达值）",                 // zh_cn
        "%1 的風量（按到達值）",                 // zh_tw
    },
    {
        "Totals",   // en
        "Summen",   // de
        "Totales",  // es
        "Totaux",   // fr
        "Totali",   // it
        "合計",     // ja
        "Итоги",    // ru
        "合计",     // zh_cn
        "合計",     // zh_tw
    },
    {
        "Heating",        // en
        "Heizen",         // de
        "Calefacción",    // es
        "Chauffage",      // fr
        "Riscaldamento",  // it
        "加熱",           // ja
        "Нагрев",         // ru
        "加热",           // zh_cn
        "加熱",           // zh_tw
    },
    {
        "Sensible cooling",          // en
        "Sensible Kühlung",          // de
        "Refrigeración sensible",    // es
        "Refroidissement sensible",  // fr
        "Raffreddamento sensibile",  // it
        "顕熱冷却",                  // ja
        "Явное охлаждение",          // ru
        "显热冷却",                  // zh_cn
        "顯熱冷卻",                  // zh_tw
    },
    {
        "Latent cooling",          // en
        "Latente Kühlung",         // de
        "Refrigeración latente",   // es
        "Refroidissement latent",  // fr
        "Raffreddamento latente",  // it
        "潜熱冷却",                // ja
        "Скрытое охлаждение",      // ru
        "潜热冷却",                // zh_cn
        "潛熱冷卻",                // zh_tw
    },
    {
        "Humidifying water",        // en
        "Befeuchtungswasser",       // de
        "Agua de humidificación",   // es
        "Eau d’humidification",     // fr
        "Acqua di umidificazione",  // it
        "加湿水量",                 // ja
        "Вода на увлажнение",       // ru
        "加湿水量",                 // zh_cn
        "加濕水量",                 // zh_tw
    },
    {
        "Condensate",  // en
        "Kondensat",   // de
        "Condensado",  // es
        "Condensats",  // fr
        "Condensa",    // it
        "凝縮水",      // ja
        "Конденсат",   // ru
        "冷凝水",      // zh_cn
        "冷凝水",      // zh_tw
    },
    {
        "processes without a result left out: %1",  // en
        "ausgelassene Prozesse ohne Ergebnis: %1",  // de
        "procesos sin resultado omitidos: %1",      // es
        "évolutions sans résultat omises : %1",     // fr
        "processi senza risultato omessi: %1",      // it
        "除外した結果のないプロセス：%1",           // ja
        "пропущено процессов без результата: %1",   // ru
        "略去的无结果过程：%1",                     // zh_cn
        "略去的無結果過程：%1",                     // zh_tw
    },
}};

std::string_view SystemTextIn(SystemTextId id, std::string_view code) {
  return TextIn(SystemTextRows[static_cast<size_t>(id)], code);
}

}  // namespace vaporin
