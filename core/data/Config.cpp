/*
 * Holds the build-time settings and derives service addresses and texts from the shared state. The
 * addresses are put together on each call, so a changed `serviceHost` takes effect at once.
 */
#include "core/data/Config.h"

#include "core/Wire.h"
#include "platform/device/Directories.h"

QString Config::serviceHost = PHONICS_SERVICE_HOST;
const QString Config::imageHost = PHONICS_IMAGE_HOST;
const QString Config::packageId = PHONICS_PACKAGE_ID;

QString Config::UserURL()
{
    return serviceHost + "/DorvSelf/newUserInfo2.asp";
}

QString Config::uploadURL()
{
    return serviceHost + "/ZUPRA_v3/teaching_apps_service_new.asp";
}

QString Config::expansionFile()
{
    constexpr auto mainVersion = "29000000";
    // The package id fills both %1 places, the folder and the end of the file name.
    return QString("Android/obb/%1/main.%2.%1.obb").arg(packageId, mainVersion);
}

std::optional<QString> Config::photoURL(const QString& name)
{
    if (!Directories::isPlainFileName(name))
        return std::nullopt;
    return serviceHost + "/userphoto/" + name;
}

bool Config::isSignedIn()
{
    return CurrentUser && !CurrentUser->isGuest();
}

void Config::storeLocation(double latitude, double longitude)
{
    accessLatitude = Wire::decimal(latitude);
    accessLongitude = Wire::decimal(longitude);
}

QString Config::locationText()
{
    // Before the first `storeLocation` this reads "null::null"; after storing 1.5 and -2 it reads
    // "1.5::-2".
    return Wire::text(accessLatitude) + "::" + Wire::text(accessLongitude);
}
