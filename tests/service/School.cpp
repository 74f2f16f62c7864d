#include "tests/service/School.h"

namespace {

QStringList hire(Device& device, const QString& teacherId, const QString& name, const QString& classes)
{
    const QString email = teacherId + "@school.example";
    device.signUp(email, name, teacherId);
    device.user("signup_class", {{"email", email}, {"teacherid", teacherId}, {"classname", classes}});
    return column(device.signIn(email)["myclass"], "classid");
}

void enrol(Device& device, const QString& email, const QString& name, const QString& classId)
{
    device.signUp(email, name);
    device.user("updatestudentclass", {{"email", email}, {"classid", classId}});
    if (device.signIn(email)["fullid"] != "ann")
        qFatal("%s could not be enrolled", qPrintable(name));
}

} // namespace

School::School(const QStringList& arguments)
{
    if (!service.start(arguments))
        qFatal("The service did not start: %s", qPrintable(service.log()));

    const QStringList classes = hire(ann, "ann", "Ann Lee", "Owls::Bees::::::");
    owls = classes.value(0);
    bees = classes.value(1);
    cats = hire(rival, "rita", "Rita Ray", "Cats::::::::").value(0);
    enrol(zoe, "zoe@home.example", "Zoë O'Neil 李", owls);
    enrol(ben, "ben@home.example", "Ben Ode", bees);
    guest.email = "Press Here";
}
