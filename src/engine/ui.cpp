#include "engine/ui.h"

namespace quill {
namespace {

EngineUi silent_ui;
EngineUi* installed_ui = &silent_ui;

}  // namespace

EngineUi& Ui() { return *installed_ui; }

void InstallEngineUi(EngineUi* ui) { installed_ui = ui ? ui : &silent_ui; }

}  // namespace quill
