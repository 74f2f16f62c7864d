#include "ui/records/UsageUpload.h"

#include "core/Wire.h"
#include "core/data/Config.h"
#include "platform/stage/Stage.h"
#include "ui/records/Upload.h"

void UsageUpload::start(std::function<void()> recordsSent)
{
    auto* chain = Stage::instance().findChild<UsageUpload*>(QString(), Qt::FindDirectChildrenOnly);
    if (!chain)
        chain = new UsageUpload(&Stage::instance());
    chain->m_recordsSent = std::move(recordsSent);
    if (!chain->m_running)
        chain->m_running = chain->updateresulttoserver();
}

bool UsageUpload::updateresulttoserver()
{
    const auto onLoaded = [this](bool answered) { m_running = answered && updateresulttoserverdetail(); };
    // Points that are used while the request is out stay in sub_point for the next time.
    return Upload{.action = "uploadresult_appclick",
                  .rows = Sqlite(Config::dbPath)
                              .SelectArray("SELECT id, username, sub_point AS time FROM UserInfo "
                                           "ORDER BY id DESC LIMIT 1"),
                  .lists = {"username", "id", "time"},
                  .constants = {{"location", Config::locationText()},
                                {"comid", Wire::text(Config::loginaccessUsername)},
                                {"stagename", "Classic"}},
                  .receipt = {"id", "username"},
                  .onReceipt = "UPDATE UserInfo SET point = ifnull(point, 0) - ifnull(:time, 0), "
                               "sub_point = ifnull(sub_point, 0) - ifnull(:time, 0) WHERE id = :id"}
        .send(whileLive(this, onLoaded));
}

bool UsageUpload::updateresulttoserverdetail()
{
    const auto onLoaded2 = [this](bool answered) {
        m_running = false;
        if (answered)
            m_recordsSent();
    };
    return Upload{.action = "uploadresult_clickdetail",
                  .rows = Sqlite(Config::dbPath)
                              .SelectArray("SELECT username, process, location, comid, id, timeuse AS time, "
                                           "stagename FROM ResultRecord WHERE status = 0"),
                  .lists = {"username", "process", "location", "comid", "id", "time", "stagename"},
                  .receipt = {"id", "username"},
                  .onReceipt = "UPDATE ResultRecord SET status = 1 WHERE id = :id"}
        .send(whileLive(this, onLoaded2));
}
