#include "ui/records/chooseclass.h"

#include "core/Sqlite.h"
#include "core/Wire.h"
#include "core/data/Config.h"
#include "platform/stage/TextField.h"
#include "ui/records/lightmv.h"

void chooseclass::init()
{
    if (Config::CurrentUser && Config::CurrentUser->isTeacher())
        setdefaultclass();
}

void chooseclass::setdefaultclass()
{
    m_currentclick = 0;
    on(Input::Click, "changeclass", [this] { changeclass(); });
    if (const QVariant count = Sqlite(Config::dbPath).SelectValue("SELECT count(*) AS value FROM class");
        count.isValid()) {
        m_totalclass = count.toInt();
        emit classesCounted();
    }
    select();
}

void chooseclass::setlessonCL_1A_M1_()
{
    lightmv::getAllLights();
}

void chooseclass::changeclass()
{
    ++m_currentclick;
    if (m_totalclass && m_currentclick >= *m_totalclass)
        m_currentclick = 0;
    if (select())
        setlessonCL_1A_M1_();
}

bool chooseclass::select()
{
    const auto row =
        Sqlite(Config::dbPath)
            .SelectRow("SELECT classid, classname FROM class ORDER BY classid LIMIT 1 OFFSET :index",
                       {{":index", m_currentclick}});
    if (!row)
        return false;
    Config::currentclassid = Wire::toText(row->value("classid"));
    child<TextField>("classname")->setText(row->value("classname").toString());
    return true;
}
