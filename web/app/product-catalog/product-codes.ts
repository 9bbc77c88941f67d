// The company's product codes, kept in code-unit order (the page shows them as listed).
// prettier-ignore
export const productCodes: readonly string[] = [
  "A1500", "A1500_A1550_A1600", "A1550", "A1600", "A1800", "A1840", "A200", "A2635", "A3260",
  "A330", "A5975LT", "A64", "AF2365", "AF5320", "AF660", "AF6750", "B31", "B3185", "B3510", "B430",
  "B4640", "B5395", "B540", "B8120", "B8450LT", "B85", "B870", "B930X", "B9645LT", "BT1", "BT100",
  "BT310", "BT6", "BT6075", "BT660", "BT840", "BT855", "BT8600", "BT9", "BT960", "C220", "C4495",
  "C5005UV", "C625FR", "C8250C", "C8825C", "C910", "CP1810", "CP46", "CP5030", "CP74", "CP80",
  "CP850", "CP88", "CP950", "D1005UV", "D2030HD", "D210", "D2680", "D315FR", "D370", "D380B",
  "D480", "D485", "D560", "D560W", "D6380", "D870", "DS24010", "DS390", "DS450", "DS450_BLK",
  "DS7820", "DS8510", "E2990", "E315", "E335", "E4310", "E595", "E6250", "E8650", "E9030", "F1500",
  "F27", "F310", "F3350", "F445", "F9735", "FOAM1", "FOAM12", "FOAM12_WHT_LG", "FOAM19", "FOAM2",
  "FOAM315", "FOAM380", "FOAM94", "G3680", "G6390", "G8470", "G850", "G8700", "H140", "H250UV",
  "H315", "H390", "H5785", "H6325", "H640", "H660", "H790", "H895", "HT140", "HT3100",
  "HT3100_KIT", "HT6", "HT7", "HT7590", "K40005", "K620", "K730", "K900", "M140", "M2820LT",
  "M3750", "M4090", "M415", "M4230HD", "M4350", "M4410", "M4410_new rev v2.1", "M5280", "M6160",
  "M740", "M755", "M8690", "M930", "MASK155", "MASK220", "MASK220_MASK240", "MASK240", "MASK275",
  "MASK490", "MASK660", "MASK770", "MASK850", "MASK930", "N2400", "N3320", "N3740", "N4720",
  "N7410", "N760", "N8735", "N90", "N920", "N9930", "P2285", "P2325", "P4360", "P625", "P675",
  "P7930", "P9950", "PE175", "PE20", "PE3010", "PE3010 CLEAR", "PE430", "PE6", "PE66", "PE7",
  "R140", "R5290", "R6980", "R700", "R970", "S730", "SEAL14", "SEAL240", "SEAL26", "SEAL45",
  "SEAL45_GREY", "SEAL73", "SEAL810", "T1200", "T1200_T1250", "T1250", "T3870", "T43", "T5765",
  "T8590", "T9480", "TP1840", "TP4820", "TP550", "TP5980", "TP8120", "TP9", "V1910", "V2200",
  "V2200 V2250", "V2250", "V260", "V3985", "V4100", "V4380", "V4410", "V5660", "V6230X", "V6340B",
  "V770", "V9100", "V9345C", "V935", "W670",
];

/** The 24 mm roll price in dollars, for the codes that have one. */
export const productPrices24mm: Readonly<Record<string, number>> = {
  DS450: 12.32,
  T1250: 8.43,
};
