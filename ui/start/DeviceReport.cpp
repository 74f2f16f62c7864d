#include "ui/start/DeviceReport.h"

#include "core/Helper.h"
#include "core/data/Config.h"
#include "core/data/UserServer.h"
#include "platform/device/Directories.h"
#include "platform/device/NetworkInterfaces.h"

#include <QSettings>
#include <QUuid>

namespace {

/// iOS hides hardware addresses, so there the app makes up an identifier once and keeps it.
QString storedDeviceId()
{
    QSettings stored(Directories::privateStorage().filePath(".device"), QSettings::IniFormat);
    if (!stored.contains("id"))
        stored.setValue("id", QUuid::createUuid().toString(QUuid::Id128));
    return stored.value("id").toString();
}

} // namespace

DeviceReport DeviceReport::collect()
{
    const bool isIos = Helper::getOS() == "ios";
    const QString deviceId = isIos ? storedDeviceId() : "null";

    DeviceReport report{.key = ""};
    QStringList lines{"id=" + deviceId + " start" + (isIos ? "this is IOS " : "this is Others "),
                      "from the runtime's network information"};
    for (const NetworkInterface& found : NetworkInterfaces::all()) {
        const QString mtu = QString::number(found.mtu);
        lines += {found.name, mtu, found.hardwareAddress, found.active ? "true" : "false",
                  found.addresses.join(',')};
        if (report.key.isEmpty())
            report.key = "DEMO_" + (isIos ? deviceId : mtu + '_' + found.hardwareAddress);
    }
    report.listing = lines.join('\n') + '\n';
    return report;
}

void DeviceReport::send() const
{
    // Set now and not again with the answer: by then a sign-in may have put a display name here.
    Config::loginaccessUsername = key;
    UserServer().firsttimelaunch(key, [key = key](int state) {
        UserServer().RecordFirstLauch(key, state == ServiceState::Success ? 1 : 0);
    });
}
