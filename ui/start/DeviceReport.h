#pragma once

#include <QString>

/// How the device names itself to the user service, and what the start screen says about its network.
struct DeviceReport {
    QString key;
    QString listing;

    static DeviceReport collect();

    /// Makes the key the name on this device's records, sends the first-launch report and records its
    /// outcome.
    void send() const;
};
