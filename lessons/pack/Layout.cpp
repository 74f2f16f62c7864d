/*
 * Builds both relative paths of the expansion file from one file name, so they cannot differ in
 * it.
 */
#include "lessons/pack/Layout.h"

namespace {

constexpr auto expansionFileName = "main.29000000." PHONICS_PACKAGE_ID ".obb";

} // namespace

QString Layout::shippedExpansionFile()
{
    return QString("obb/") + expansionFileName;
}

QString Layout::installedExpansionFile()
{
    return QString("Android/obb/" PHONICS_PACKAGE_ID "/") + expansionFileName;
}
