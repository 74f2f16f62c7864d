#include "ui/records/recordlogintime.h"

#include "core/Wire.h"
#include "core/data/Config.h"
#include "core/data/UserServer.h"
#include "platform/device/Geolocation.h"
#include "platform/stage/Stage.h"
#include "ui/records/Upload.h"

namespace {

constexpr std::chrono::hours tickInterval{2};
constexpr int mostRecords = 10;

QString displayName()
{
    return Wire::text(Config::CurrentUser ? Config::CurrentUser->fb_name : std::nullopt);
}

Sqlite::Parameters openRecord()
{
    return {{":name", displayName()}, {":start", Wire::text(Config::loginaccessStarttime)}};
}

} // namespace

recordlogintime::recordlogintime()
{
    // Two that ticked side by side would count the same hours twice.
    delete Stage::instance().findChild<recordlogintime*>(QString(), Qt::FindDirectChildrenOnly);
    setParent(&Stage::instance());

    StartSearching();
    uploadrecordtoserver();
    followPosition();
    m_timer.startRepeating(tickInterval);
}

void recordlogintime::UpdateGeoLocation()
{
    followPosition();
    onDelay();
}

void recordlogintime::uploadrecordtoserver()
{
    Upload{.action = "uploadresult_accessrecord",
           .rows = Sqlite(Config::dbPath)
                       .SelectArray("SELECT id AS access_id, starttime AS access_starttime, "
                                    "endtime AS access_endtime, username AS access_username, "
                                    "location AS access_location FROM UserLoginAccessInfo "
                                    "WHERE status = 0 AND starttime <> :start",
                                    openRecord()),
           .lists = {"access_id", "access_starttime", "access_endtime", "access_username", "access_location"},
           .constants = {{"subject_type", "Phonics"}},
           .receipt = {"access_id"},
           .onReceipt = "UPDATE UserLoginAccessInfo SET status = 1 WHERE id = :access_id"}
        .send();
}

void recordlogintime::StartSearching()
{
    Config::loginaccessStarttime = Clock::now().toString("yyyy-MM-dd H:mm:ss");
    Sqlite db(Config::dbPath);
    db.transaction([&db] {
        if (db.SelectValue("SELECT count(*) AS value FROM UserLoginAccessInfo").toInt() == mostRecords)
            db.ExecuteSql(
                "DELETE FROM UserLoginAccessInfo WHERE id = (SELECT min(id) FROM UserLoginAccessInfo)");
        db.ExecuteSql("INSERT INTO UserLoginAccessInfo (username, starttime, endtime, location, status) "
                      "VALUES (:name, :start, '0', 'NONE::NONE', 0)",
                      openRecord());
    });
}

void recordlogintime::onDelay()
{
    if (!Config::isSignedIn())
        return;
    startplaynextpage();

    Sqlite::Parameters record = openRecord();
    record[":location"] = Config::locationText();
    const QString isOpen = " WHERE username = :name AND starttime = :start";
    Sqlite(Config::dbPath)
        .ExecuteSql("UPDATE UserLoginAccessInfo SET location = :location, status = 0, "
                    "endtime = (SELECT endtime + 1 FROM UserLoginAccessInfo"
                        + isOpen + ')' + isOpen,
                    record);
}

void recordlogintime::startplaynextpage()
{
    const QString name = displayName();
    UserServer().firsttimelaunch(name, [name](int state) {
        Config::loginaccessUsername = name;
        UserServer().RecordFirstLauch(name, state == ServiceState::Success ? 1 : 0);
    });
}

void recordlogintime::followPosition()
{
    delete m_positions;
    m_positions = Geolocation::subscribe(*this, {}, Config::storeLocation);
}
