#pragma once

#include <QDir>

/// Where an installation keeps its expansion file.
QString shippedExpansionFile(const QDir& installation);

/// Puts the expansion file of an installation in its place under the documents directory, and brings the
/// catalogue and the index of a user database there up to date. Returns whether anything had to change.
///
/// However it ends, the user's data is intact and the index never describes another expansion file than the
/// one in place; at worst there is none until the next run. Throws a Failure.
bool installCourse(const QDir& installation, const QDir& documents);
