#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

/// The states that the user service answers with, as far as the app knows them.
namespace ServiceState {
enum : int {
    Registered = 0, ///< Success of a registration that leaves storing the user to the first sign-in.
    Success = 1,
    WrongEmail = -101,
    WrongPassword = -102,
    Unverified = -103,
    EmailTaken = -201,
    EmailRefused = -202,
    NoAnswer = -301, ///< Also an answer that cannot be read or stored.
};
} // namespace ServiceState

/// The client of the user service, and the keeper of the device's account. A request goes on, and calls back
/// exactly once, after the object is gone: `UserServer().signin(...)`.
class UserServer {
public:
    using Callback = std::function<void(int state)>;
    /// The e-mail comes only with success.
    using EmailCallback = std::function<void(int state, const std::optional<QString>& email)>;
    /// The whole answer whatever its state; nothing in place of `NoAnswer`.
    using TextCallback = std::function<void(const std::optional<QString>& answer)>;

    // Requests. A successful sign-in or registration stores the account before it calls back.

    void signup(const QString& password, const QString& email, const QString& firstName,
                const QString& lastName, const std::optional<QString>& statusok, const QString& role,
                const QString& teacherId, Callback callback);
    void signin(const QString& email, const QString& password, const QString& studentType, Callback callback);
    void signup_class(const QString& email, const QString& teacherId, const QString& classNames,
                      Callback callback);
    void searchschoolclass(const QString& teacherId, TextCallback callback);
    void updatestudentclass(const QString& email, const QString& classId, Callback callback);
    void forgetpassword(const QString& email, EmailCallback callback);
    void resend_verify(const QString& email, EmailCallback callback);
    void contactus(const QString& email, const QString& phone, const QString& wechat, const QString& whatsapp,
                   const QString& problem, const QString& comment, Callback callback);
    void update_picture(const QString& username, const QString& photoName, Callback callback);
    void firsttimelaunch(const QString& name, Callback callback);
    /// Reports the current user's stored points; the answer is not read.
    void RecordPointUsage();

    // The local account. Those that act on the current user do nothing without one.

    /// Loads the stored user into `Config`; false, with nothing changed, when there is none.
    static bool GetCurrentUserInfo();
    /// Replaces the account with a new guest and calls back at once; with `NoAnswer` nothing has changed.
    void signoutaccount(const Callback& callback);
    void subUserPoint();
    void addUserPoint100();
    void addUserPoint500();
    void addUserPoint1000(const std::function<void()>& callback);
    void subUserPoint10();
    /// Records a study plan, once, from lesson ids that are each followed by "|".
    void insertStudyLog(const QString& lessonIds);
    /// Records whether the first-launch report under that name arrived; a success is never taken back.
    void RecordFirstLauch(const QString& name, int status);

private:
    using Values = QHash<QString, QString>;
    struct Answer {
        int state;
        QJsonObject members;
        std::optional<QString> text;
    };

    static void send(const QString& action, Values values, std::function<void(const Answer&)> handler);
    static void sendForState(const QString& action, const Values& values, Callback callback);
    static void sendForEmail(const QString& action, const QString& email, EmailCallback callback);
    static void sendForAccount(const QString& action, const Values& values,
                               const std::optional<QString>& studentType, Callback callback);

    /// Stores a sign-in's answer or, without a student type, a registration's.
    static bool synchronise(const QJsonObject& answer, const std::optional<QString>& studentType);
};
