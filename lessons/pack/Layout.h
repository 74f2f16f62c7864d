#pragma once

#include <QString>

/// Where the course's files lie, relative to an installation or to the documents directory.
namespace Layout {

/// The same in both.
constexpr auto database = "res/t.sqlite";

QString shippedExpansionFile();
QString installedExpansionFile();

} // namespace Layout
