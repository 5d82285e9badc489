#pragma once

namespace SetupCtrls {
// Makes the set-up controls known to the window description reader by
// their class names.
void RegisterClasses();
} // namespace SetupCtrls
