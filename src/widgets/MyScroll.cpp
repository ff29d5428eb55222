#include "widgets/MyScroll.h"

OIL_REGISTER_COMPONENT(MyScroll)

// The rows of the log come with the scroll view module.
void MyScroll::AddLine(const std::string& mes) { (void)mes; }
