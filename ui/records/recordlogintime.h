#pragma once

#include "platform/stage/Clock.h"

#include <QPointer>

/// Keeps the access records, each of which notes one use of an account on this device.
///
/// `new recordlogintime` opens a record and uploads the earlier ones. The object belongs to the stage. It
/// follows the device's position and advances the record every two hours, until the next one replaces it.
class recordlogintime : public QObject {
    Q_OBJECT

public:
    recordlogintime();

    /// After a sign-in: restarts the position updates and advances the record at once.
    void UpdateGeoLocation();
    /// Sends the unsent records, but for the open one.
    static void uploadrecordtoserver();

private:
    static void StartSearching();
    static void onDelay();
    static void startplaynextpage();

    void followPosition();

    QPointer<QObject> m_positions;
    Timer m_timer{this, onDelay};
};
