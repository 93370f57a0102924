#include "i18n/process_texts.h"

namespace vaporin {

// Columns as in the window's table: English first, then de, es, fr, it, ja, ru, zh_cn, zh_tw.
const std::array<TranslationRow, ProcessTextCount> ProcessTextRows = {{
    {
        "Processes",   // en
        "Prozesse",    // de
        "Procesos",    // es
        "Évolutions",  // fr
        "Processi",    // it
        "プロセス",    // ja
        "Процессы",    // ru
        "过程",        // zh_cn
        "過程",        // zh_tw
    },
    {
        "From",   // en
        "Von",    // de
        "Desde",  // es
        "De",     // fr
        "Da",     // it
        "開始",   // ja
        "Из",     // ru
        "起点",   // zh_cn
        "起點",   // zh_tw
    },
    {
        "To",     // en
        "Nach",   // de
        "Hasta",  // es
        "Vers",   // fr
        "A",      // it
        "終了",   // ja
        "В",      // ru
        "终点",   // zh_cn
        "終點",   // zh_tw
    },
    {
        "Process",    // en
        "Prozess",    // de
        "Proceso",    // es
        "Évolution",  // fr
        "Processo",   // it
        "プロセス",   // ja
        "Процесс",    // ru
        "过程",       // zh_cn
        "過程",       // zh_tw
    },
    {
        "Airflow",         // en
        "Luftstrom",       // de
        "Caudal de aire",  // es
        "Débit d’air",     // fr
        "Portata d’aria",  // it
        "風量",            // ja
        "Расход воздуха",  // ru
        "风量",            // zh_cn
        "風量",            // zh_tw
    },
    {
        "Dry-air mass flow",               // en
        "Trockenluft-Massenstrom",         // de
        "Caudal másico de aire seco",      // es
        "Débit massique d’air sec",        // fr
        "Portata massica di aria secca",   // it
        "乾き空気質量流量",                // ja
        "Массовый расход сухого воздуха",  // ru
        "干空气质量流量",                  // zh_cn
        "乾空氣質量流量",                  // zh_tw
    },
    {
        "Total heat",      // en
        "Gesamtwärme",     // de
        "Calor total",     // es
        "Chaleur totale",  // fr
        "Calore totale",   // it
        "全熱",            // ja
        "Полная теплота",  // ru
        "全热",            // zh_cn
        "全熱",            // zh_tw
    },
    {
        "Sensible heat",     // en
        "Sensible Wärme",    // de
        "Calor sensible",    // es
        "Chaleur sensible",  // fr
        "Calore sensibile",  // it
        "顕熱",              // ja
        "Явная теплота",     // ru
        "显热",              // zh_cn
        "顯熱",              // zh_tw
    },
    {
        "Latent heat",      // en
        "Latente Wärme",    // de
        "Calor latente",    // es
        "Chaleur latente",  // fr
        "Calore latente",   // it
        "潜熱",             // ja
        "Скрытая теплота",  // ru
        "潜热",             // zh_cn
        "潛熱",             // zh_tw
    },
    {
        "Sensible heat ratio",          // en
        "Sensibler Wärmefaktor",        // de
        "Factor de calor sensible",     // es
        "Facteur de chaleur sensible",  // fr
        "Fattore di calore sensibile",  // it
        "顕熱比",                       // ja
        "Коэффициент явной теплоты",    // ru
        "显热比",                       // zh_cn
        "顯熱比",                       // zh_tw
    },
    {
        "Water",   // en
        "Wasser",  // de
        "Agua",    // es
        "Eau",     // fr
        "Acqua",   // it
        "水分",    // ja
        "Вода",    // ru
        "水分",    // zh_cn
        "水分",    // zh_tw
    },
    {
        "Apparatus dew point",                // en
        "Apparatetaupunkt",                   // de
        "Punto de rocío del aparato",         // es
        "Point de rosée de l’appareil",       // fr
        "Punto di rugiada dell’apparecchio",  // it
        "装置露点",                           // ja
        "Точка росы аппарата",                // ru
        "机器露点",                           // zh_cn
        "機器露點",                           // zh_tw
    },
    {
        "Bypass factor",        // en
        "Bypassfaktor",         // de
        "Factor de bypass",     // es
        "Facteur de bipasse",   // fr
        "Fattore di bypass",    // it
        "バイパスファクタ",     // ja
        "Коэффициент байпаса",  // ru
        "旁通系数",             // zh_cn
        "旁通係數",             // zh_tw
    },
    {
        "&Process between points…",    // en
        "&Prozess zwischen Punkten…",  // de
        "&Proceso entre puntos…",      // es
        "É&volution entre points…",    // fr
        "&Processo tra punti…",        // it
        "点間のプロセス(&P)…",         // ja
        "&Процесс между точками…",     // ru
        "点间过程(&P)…",               // zh_cn
        "點間過程(&P)…",               // zh_tw
    },
    {
        "&Mix points…",           // en
        "Punkte &mischen…",       // de
        "&Mezclar puntos…",       // es
        "&Mélanger des points…",  // fr
        "&Miscela punti…",        // it
        "点を混合(&M)…",          // ja
        "&Смешать точки…",        // ru
        "混合状态点(&M)…",        // zh_cn
        "混合狀態點(&M)…",        // zh_tw
    },
    {
        "Ne&xt point by a process…",             // en
        "Nächster Punkt durch einen Pro&zess…",  // de
        "Punto si&guiente por un proceso…",      // es
        "Point s&uivant par une évolution…",     // fr
        "Punto s&uccessivo con un processo…",    // it
        "プロセスで次の点(&X)…",                 // ja
        "Следующая точка &процессом…",           // ru
        "按过程生成下一点(&X)…",                 // zh_cn
        "依過程產生下一點(&X)…",                 // zh_tw
    },
    {
        "mix of %1 and %2",        // en
        "Mischung aus %1 und %2",  // de
        "mezcla de %1 y %2",       // es
        "mélange de %1 et %2",     // fr
        "miscela di %1 e %2",      // it
        "%1と%2の混合",            // ja
        "смесь %1 и %2",           // ru
        "%1 与 %2 的混合",         // zh_cn
        "%1 與 %2 的混合",         // zh_tw
    },
    {
        "mixing",        // en
        "Mischung",      // de
        "mezcla",        // es
        "mélange",       // fr
        "miscelazione",  // it
        "混合",          // ja
        "смешение",      // ru
        "混合",          // zh_cn
        "混合",          // zh_tw
    },
    {
        "no change",           // en
        "keine Änderung",      // de
        "sin cambio",          // es
        "aucun changement",    // fr
        "nessuna variazione",  // it
        "変化なし",            // ja
        "без изменений",       // ru
        "无变化",              // zh_cn
        "無變化",              // zh_tw
    },
    {
        "sensible heating",         // en
        "sensible Erwärmung",       // de
        "calentamiento sensible",   // es
        "chauffage sensible",       // fr
        "riscaldamento sensibile",  // it
        "顕熱加熱",                 // ja
        "явный нагрев",             // ru
        "显热加热",                 // zh_cn
        "顯熱加熱",                 // zh_tw
    },
    {
        "sensible cooling",          // en
        "sensible Kühlung",          // de
        "enfriamiento sensible",     // es
        "refroidissement sensible",  // fr
        "raffreddamento sensibile",  // it
        "顕熱冷却",                  // ja
        "явное охлаждение",          // ru
        "显热冷却",                  // zh_cn
        "顯熱冷卻",                  // zh_tw
    },
    {
        "cooling and dehumidifying",             // en
        "Kühlung und Entfeuchtung",              // de
        "enfriamiento y deshumidificación",      // es
        "refroidissement et déshumidification",  // fr
        "raffreddamento e deumidificazione",     // it
        "冷却減湿",                              // ja
        "охлаждение и осушение",                 // ru
        "冷却除湿",                              // zh_cn
        "冷卻除濕",                              // zh_tw
    },
    {
        "heating and humidifying",         // en
        "Erwärmung und Befeuchtung",       // de
        "calentamiento y humidificación",  // es
        "chauffage et humidification",     // fr
        "riscaldamento e umidificazione",  // it
        "加熱加湿",                        // ja
        "нагрев и увлажнение",             // ru
        "加热加湿",                        // zh_cn
        "加熱加濕",                        // zh_tw
    },
    {
        "evaporative cooling",          // en
        "Verdunstungskühlung",          // de
        "enfriamiento evaporativo",     // es
        "refroidissement adiabatique",  // fr
        "raffreddamento evaporativo",   // it
        "蒸発冷却",                     // ja
        "испарительное охлаждение",     // ru
        "蒸发冷却",                     // zh_cn
        "蒸發冷卻",                     // zh_tw
    },
    {
        "steam humidification",      // en
        "Dampfbefeuchtung",          // de
        "humidificación por vapor",  // es
        "humidification vapeur",     // fr
        "umidificazione a vapore",   // it
        "蒸気加湿",                  // ja
        "паровое увлажнение",        // ru
        "蒸汽加湿",                  // zh_cn
        "蒸汽加濕",                  // zh_tw
    },
    {
        "general",     // en
        "allgemein",   // de
        "general",     // es
        "quelconque",  // fr
        "generico",    // it
        "一般",        // ja
        "общий",       // ru
        "一般",        // zh_cn
        "一般",        // zh_tw
    },
    {
        "Airflow of %1",         // en
        "Luftstrom von %1",      // de
        "Caudal de aire de %1",  // es
        "Débit d’air de %1",     // fr
        "Portata d’aria di %1",  // it
        "%1の風量",              // ja
        "Расход воздуха %1",     // ru
        "%1 的风量",             // zh_cn
        "%1 的風量",             // zh_tw
    },
    {
        "heating or cooling to a dry bulb",                     // en
        "Erwärmen oder Kühlen auf eine Trockentemperatur",      // de
        "calentar o enfriar hasta una temperatura seca",        // es
        "chauffer ou refroidir jusqu’à une température sèche",  // fr
        "riscaldare o raffreddare fino a un bulbo secco",       // it
        "乾球温度まで加熱・冷却",                               // ja
        "нагрев или охлаждение до температуры",                 // ru
        "加热或冷却到干球温度",                                 // zh_cn
        "加熱或冷卻到乾球溫度",                                 // zh_tw
    },
    {
        "evaporative cooling to a relative humidity",                 // en
        "Verdunstungskühlung auf eine relative Feuchte",              // de
        "enfriamiento evaporativo hasta una humedad relativa",        // es
        "refroidissement adiabatique jusqu’à une humidité relative",  // fr
        "raffreddamento evaporativo fino a un’umidità relativa",      // it
        "相対湿度まで蒸発冷却",                                       // ja
        "испарительное охлаждение до относительной влажности",        // ru
        "蒸发冷却到相对湿度",                                         // zh_cn
        "蒸發冷卻到相對濕度",                                         // zh_tw
    },
    {
        "evaporative cooling to a dry bulb",                          // en
        "Verdunstungskühlung auf eine Trockentemperatur",             // de
        "enfriamiento evaporativo hasta una temperatura seca",        // es
        "refroidissement adiabatique jusqu’à une température sèche",  // fr
        "raffreddamento evaporativo fino a un bulbo secco",           // it
        "乾球温度まで蒸発冷却",                                       // ja
        "испарительное охлаждение до температуры",                    // ru
        "蒸发冷却到干球温度",                                         // zh_cn
        "蒸發冷卻到乾球溫度",                                         // zh_tw
    },
    {
        "steam humidification to a relative humidity",          // en
        "Dampfbefeuchtung auf eine relative Feuchte",           // de
        "humidificación por vapor hasta una humedad relativa",  // es
        "humidification vapeur jusqu’à une humidité relative",  // fr
        "umidificazione a vapore fino a un’umidità relativa",   // it
        "相対湿度まで蒸気加湿",                                 // ja
        "паровое увлажнение до относительной влажности",        // ru
        "蒸汽加湿到相对湿度",                                   // zh_cn
        "蒸汽加濕到相對濕度",                                   // zh_tw
    },
    {
        "a coil: apparatus dew point and bypass factor",                        // en
        "ein Kühler: Apparatetaupunkt und Bypassfaktor",                        // de
        "una batería: punto de rocío del aparato y factor de bypass",           // es
        "une batterie : point de rosée de l’appareil et facteur de bipasse",    // fr
        "una batteria: punto di rugiada dell’apparecchio e fattore di bypass",  // it
        "コイル：装置露点とバイパスファクタ",                                   // ja
        "охладитель: точка росы аппарата и коэффициент байпаса",                // ru
        "盘管：机器露点和旁通系数",                                             // zh_cn
        "盤管：機器露點和旁通係數",                                             // zh_tw
    },
    {
        "a sensible heat ratio to a dry bulb",                           // en
        "ein sensibler Wärmefaktor bis zu einer Trockentemperatur",      // de
        "un factor de calor sensible hasta una temperatura seca",        // es
        "un facteur de chaleur sensible jusqu’à une température sèche",  // fr
        "un fattore di calore sensibile fino a un bulbo secco",          // it
        "乾球温度まで顕熱比に沿って",                                    // ja
        "коэффициент явной теплоты до температуры",                      // ru
        "按显热比到干球温度",                                            // zh_cn
        "依顯熱比到乾球溫度",                                            // zh_tw
    },
    {
        "Target",            // en
        "Zielwert",          // de
        "Valor objetivo",    // es
        "Valeur visée",      // fr
        "Valore obiettivo",  // it
        "目標値",            // ja
        "Целевое значение",  // ru
        "目标值",            // zh_cn
        "目標值",            // zh_tw
    },
}};

std::string_view ProcessTextIn(ProcessTextId id, std::string_view code) {
  return TextIn(ProcessTextRows[static_cast<size_t>(id)], code);
}

}  // namespace vaporin
