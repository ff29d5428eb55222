/*
 * Registers the component with two fields, gives the logging and drawing calls empty bodies, and
 * destroys the component in Start.
 */
#include "util/Dbg.h"

#include "platform/scene/Scene.h"

void Dbg::Describe(oil::TypeBuilder<Dbg>& t) {
  t.Field("mode", &Dbg::mode).Field("anchor", &Dbg::anchor);
}
OIL_REGISTER_COMPONENT(Dbg)

void Dbg::AddLog(const std::string&, const std::string&) {}
void Dbg::RemoveLog(const std::string&) {}
void Dbg::ClearLog() {}
void Dbg::Print(const std::string&) {}
void Dbg::DrawRect(oil::Rect, oil::Color) {}

void Dbg::Start() { oil::Destroy(this); }
