#include "tests/service/Device.h"

#include <QBuffer>
#include <QEventLoop>
#include <QHttpMultiPart>
#include <QImage>
#include <QNetworkProxy>
#include <QRegularExpression>
#include <QTcpSocket>

namespace {

QByteArray formEncoded(const Variables& variables)
{
    QByteArrayList pairs;
    for (const auto& [name, value] : variables.asKeyValueRange())
        pairs.append(name.toUtf8() + '=' + QUrl::toPercentEncoding(value, " ").replace(' ', '+'));
    return pairs.join('&');
}

QString escaped(const QString& text)
{
    static const QRegularExpression plain("[A-Za-z0-9@*_+./-]");
    QString result;
    for (const QChar c : text)
        result += plain.match(QString(c)).hasMatch()
                      ? c
                      : QString::asprintf(c.row() ? "%%u%04X" : "%%%02X", c.unicode());
    return result;
}

} // namespace

Answer Answer::of(QNetworkReply* reply)
{
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    reply->deleteLater();
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            reply->isOpen() ? reply->readAll() : QByteArray(), reply->rawHeader("Set-Cookie")};
}

int Answer::state() const
{
    constexpr int NoAnswer = -301;
    return status == 200 || status == 0 ? (*this)["state"].toInt(NoAnswer) : status;
}

Device::Device(const ServiceProcess& service)
    : m_service(service)
{
    static int count = 0;
    key = QString("DEMO_1500_02:00:00:00:00:%1").arg(++count);
    network.setProxy(QNetworkProxy::NoProxy);
}

QNetworkRequest Device::request(const QString& target) const
{
    return QNetworkRequest(QUrl(m_service.address() + target));
}

QNetworkReply* Device::send(const QString& path, const Variables& variables)
{
    return network.get(request(variables.isEmpty() ? path : path + '?' + formEncoded(variables)));
}

Answer Device::get(const QString& path, const Variables& variables)
{
    const QString target = variables.isEmpty() ? path : path + '?' + formEncoded(variables);
    return source.isEmpty() ? Answer::of(network.get(request(target))) : getFromSource(target);
}

Answer Device::getFromSource(const QString& target)
{
    QTcpSocket socket;
    const QUrl service(m_service.address());
    if (!socket.bind(QHostAddress(source)))
        qFatal("Cannot send from %s", qPrintable(source));
    socket.connectToHost(service.host(), service.port());
    if (!socket.waitForConnected())
        return {};
    socket.write("GET " + target.toUtf8() + " HTTP/1.1\r\nHost: " + service.authority().toUtf8()
                 + "\r\nConnection: close\r\n" + (m_cookie.isEmpty() ? "" : "Cookie: " + m_cookie + "\r\n")
                 + "\r\n");
    QByteArray reply;
    while (socket.waitForReadyRead())
        reply += socket.readAll();
    reply += socket.readAll();

    const qsizetype bodyStart = reply.indexOf("\r\n\r\n");
    Answer answer{.status = reply.split(' ').value(1).toInt(), .body = reply.mid(bodyStart + 4)};
    for (const QByteArray& line : reply.left(bodyStart).split('\n')) {
        if (line.toLower().startsWith("set-cookie:")) {
            answer.cookie = line.mid(line.indexOf(':') + 1).trimmed();
            m_cookie = answer.cookie.left(answer.cookie.indexOf(';'));
        }
    }
    return answer;
}

Answer Device::post(const QString& path, const Variables& variables)
{
    QNetworkRequest form = request(path);
    form.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    return Answer::of(network.post(form, formEncoded(variables)));
}

Answer Device::user(const QString& action, const Variables& variables)
{
    Variables all{
        {"mypackage", "Phonics"}, {"action", action}, {"classid", variables.value("classid", "NaN")}};
    for (const char* name : {"password", "classname", "listclassid", "teacherid", "sc_email", "sc_telno",
                             "sc_wechat", "sc_whatsapp", "sc_problem", "sc_comment"})
        all[name] = variables.value(name, "null");
    for (const char* name :
         {"email", "firstname", "lastname", "statusok", "reg_type", "tea_email", "picname"})
        all[name] = escaped(variables.value(name, "null"));
    all["username"] = all["email"];
    all["accessusername"] = escaped(key);
    return get(UserPage, all);
}

Answer Device::teaching(const QString& action, Variables variables)
{
    variables["action"] = action;
    return get(TeachingPage, variables);
}

Answer Device::signUp(const QString& address, const QString& name, const QString& teacherId)
{
    return user("signup_new", {{"email", address},
                               {"password", Password},
                               {"firstname", name.section(' ', 0, 0)},
                               {"lastname", name.section(' ', 1)},
                               {"reg_type", teacherId.isEmpty() ? "student" : "teacher"},
                               {"teacherid", teacherId}});
}

Answer Device::signIn(const QString& address, const QString& password)
{
    email = address;
    return user("signin2_new", {{"email", address}, {"password", password}});
}

Answer Device::uploadPhoto(const QByteArray& bytes)
{
    QHttpPart file;
    file.setHeader(QNetworkRequest::ContentDispositionHeader,
                   R"(form-data; name="Filedata"; filename="../IMG1.jpg")");
    file.setHeader(QNetworkRequest::ContentTypeHeader, "image/jpeg");
    file.setBody(bytes);
    auto* body = new QHttpMultiPart(QHttpMultiPart::FormDataType, &network);
    body->append(file);
    return Answer::of(network.post(request("/userphoto/save.asp"), body));
}

Answer Device::mark(const QString& light, const QString& classId, const QString& status)
{
    return teaching("upload_lesson_ploven", {{"username", email},
                                             {"id", light},
                                             {"stagename", "Phonics"},
                                             {"process", status},
                                             {"classid", classId}});
}

QStringList Device::statuses(const QString& username)
{
    const Answer answer =
        post(TeachingPage, {{"username", username}, {"id", "CL_"}, {"action", "download_lesson_ploven"}});
    if (!answer["mylesson"].isArray())
        return {QString::number(answer.status)};

    QStringList statuses;
    for (const QJsonValue item : answer["mylesson"].toArray()) {
        statuses.append(item["lessonid"].toString() + ':' + item["teachingstatus"].toString() + ':'
                        + item["lessonstatus"].toString());
    }
    statuses.sort();
    return statuses;
}

Variables Device::plays(const QStringList& lessons, int firstId) const
{
    const auto repeated = [&](const QString& value) { return QStringList(lessons.size(), value).join('|'); };
    QStringList ids;
    while (ids.size() < lessons.size())
        ids.append(QString::number(firstId + ids.size()));
    return {{"action", "uploadresult_clickdetail"},
            {"id", ids.join('|')},
            {"process", lessons.join('|')},
            {"username", repeated(email)},
            {"location", repeated("3.14::101.7")},
            {"comid", repeated("A display name")},
            {"time", repeated("1")},
            {"stagename", repeated("Literature")}};
}

QStringList column(const QJsonValue& list, const QString& member)
{
    QStringList values;
    for (const QJsonValue item : list.toArray())
        values.append(item[member].isDouble() ? QString::number(item[member].toInteger())
                                              : item[member].toString());
    return values;
}

QByteArray jpegPhoto()
{
    QImage image(160, 160, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    image.save(&buffer, "JPEG", 90);
    return buffer.data();
}
