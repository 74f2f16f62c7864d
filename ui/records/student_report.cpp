#include "ui/records/student_report.h"

#include "core/data/Config.h"
#include "platform/stage/Stage.h"

void student_report::init()
{
    webView.open(Stage::instance().boundingRect(),
                 Config::serviceHost + "/school_qzd/zupra_student_list3.asp?schoolid=114");
}
