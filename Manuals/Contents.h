// What each manual quotes from the models: the numbers and figures its source names.
#pragma once

#include "Manuals/Recording.h"

#include <optional>

namespace Manuals {

Content TorsionContent();
Content DryContent();
Content ForceContent();
Content SquareContent();
Content GorvelContent();
Content LintumContent();
Content PendulumContent();

// The content of the manual with this file name (without ".pdf"); the introduction quotes nothing.
std::optional<Content> ContentFor(const QString& manual);

} // namespace Manuals
