// The document actions of the model. Until the calculation document is in
// place they write and hand over nothing.
#include "model/tarv31_data.h"

void TARV31_DATA::Start_OliView() {}

void TARV31_DATA::Print_OliView() {}

void TARV31_DATA::Print_EingabedatenAbbruch() {}

void TARV31_DATA::Print_Programmende() {}

void TARV31_DATA::Start_OliPrint() {}

void TARV31_DATA::Print_OliPrint() {}
