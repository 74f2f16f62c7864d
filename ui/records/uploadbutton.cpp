#include "ui/records/uploadbutton.h"

#include "core/data/Config.h"
#include "ui/records/Upload.h"

void uploadbutton::init()
{
    on(Input::Press, "clickme", [this] { clickme(); });
}

void uploadbutton::clickme()
{
    gotoAndStop("uploadstart");
    const Upload plans{
        .action = "uploadresult_teaching",
        .rows = Sqlite(Config::dbPath)
                    .SelectArray("SELECT rowid AS plan, lesson_ids AS kxlessonids, code AS codes, plevel, "
                                 "username FROM kx_class_plans WHERE status = 0"),
        .lists = {"kxlessonids", "codes", "plevel", "username"},
        .constants = {{"classid", "0"}},
        .receipt = {"codes", "", "username"},
        .onReceipt = "UPDATE kx_class_plans SET status = 1 WHERE rowid = :plan"};
    if (!plans.send(whileLive(this, [this](bool) { gotoAndStop(State::Idle); })))
        gotoAndStop(State::Idle);
}
