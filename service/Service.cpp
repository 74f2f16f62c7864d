/*
 * Turns a request into a response through one table of routes. Service::answer calls dispatch,
 * which has routeOf pick the route by path, `action` and method, then hands its handler a Call
 * with the shared members and the session and client of this request. Refusals and failures travel
 * as exceptions up to answer, where they become responses. hashesPassword and takesLargeBody
 * answer questions about a request without running its handler.
 */
#include "service/Service.h"

#include "service/Log.h"
#include "service/accounts/Classes.h"
#include "service/accounts/Contact.h"
#include "service/accounts/MailedLinks.h"
#include "service/accounts/Photos.h"
#include "service/accounts/Registration.h"
#include "service/accounts/SignIn.h"
#include "service/teaching/Points.h"
#include "service/teaching/Records.h"
#include "service/teaching/Report.h"
#include "service/teaching/Statuses.h"

namespace service {
namespace {

struct Route {
    std::string_view method;
    std::string_view path;   ///< With a final slash, every file of that folder.
    std::string_view action; ///< The variable `action`; empty for a page that does one thing.
    Response (*handler)(const Call&);
    bool hashesPassword = false;

    // A path "/a/" serves "/a/" and "/a/b.jpg", whereas "/a" serves just "/a".
    bool serves(std::string_view page) const
    {
        return path.ends_with('/') ? page.starts_with(path) : page == path;
    }
};

Response listBanners(const Call& /*call*/)
{
    return jsonAnswer({{"pngfile", Json::array()}, {"link_address", Json::array()}, {"date", ""}});
}

constexpr std::string_view UserPage = "/DorvSelf/newUserInfo2.asp";
constexpr std::string_view TeachingPage = "/ZUPRA_v3/teaching_apps_service_new.asp";

// routeOf returns the first entry that fits. An entry with an empty action fits whatever action is
// sent, so it would hide later entries of the same path and method.
constexpr Route Routes[] = {
    {"GET", UserPage, "signup_new", registerAccount, true},
    {"GET", UserPage, "signin2_new", signIn, true},
    {"GET", UserPage, "signup_class", submitClasses},
    {"GET", UserPage, "searchschoolclass", searchClasses},
    {"GET", UserPage, "updatestudentclass", linkClass},
    {"GET", UserPage, "forgetpassword", requestReset},
    {"GET", UserPage, "resend_verify", resendVerification},
    {"GET", UserPage, "sendcomment", receiveMessage},
    {"GET", UserPage, "updatepicture", choosePhoto},
    {"GET", UserPage, "firsttimelaunch", recordLaunch},
    {"GET", UserPage, "recordpoint", recordBalance},

    {"GET", TeachingPage, "upload_lesson_ploven", uploadStatuses},
    {"POST", TeachingPage, "download_lesson_ploven", downloadStatuses},
    {"GET", TeachingPage, "uploadresult_accessrecord", uploadAccesses},
    {"GET", TeachingPage, "uploadresult_appclick", uploadUsage},
    {"GET", TeachingPage, "uploadresult_clickdetail", uploadPlays},
    {"GET", TeachingPage, "uploadresult_teaching", uploadPlans},
    {"GET", TeachingPage, "get_appclick_result", listRanking},

    {"POST", "/userphoto/save.asp", "", uploadPhoto},
    {"GET", PhotoFolder, "", servePhoto},
    {"GET", "/school_qzd/zupra_student_list4.asp", "", namedReport},
    {"GET", "/school_qzd/zupra_student_list3.asp", "", ownReport},
    {"GET", "/advertisement_banner/advertisement.asp", "", listBanners},

    {"GET", VerificationPath, "", showVerification},
    {"POST", VerificationPath, "", confirmVerification},
    {"GET", ResetPath, "", showReset},
    {"POST", ResetPath, "", confirmReset, true},
};

// The two flags remember how far the best match got, which decides the refusal. On UserPage, an
// unknown action is reported as malformed, while a POST of "signin2_new" fits path and action and
// gets MethodNotAllowed. The result refers to the constant table, so it outlives the request.
const Route& routeOf(const Request& request, const Form& form)
{
    bool isPage = false;
    bool isAction = false;
    for (const Route& route : Routes) {
        if (!route.serves(request.path))
            continue;
        isPage = true;
        if (!route.action.empty() && route.action != form.raw("action"))
            continue;
        // The search goes on after a wrong method, because the same path may follow with another
        // one, as ResetPath does with GET and then POST.
        isAction = true;
        if (route.method == request.method)
            return route;
    }
    if (isAction)
        throw Refusal(Status::MethodNotAllowed, "That method is not allowed here.");
    throw isPage ? malformed("action") : Refusal(Status::NotFound, "There is no such page.");
}

// Runs while the members are being built, so the folder exists before the database in it is
// opened. A folder that is already there is no error.
std::filesystem::path databaseIn(const std::filesystem::path& dataDir)
{
    std::filesystem::create_directories(dataDir);
    return dataDir / "service.sqlite";
}

} // namespace

// Members are built in the order of their declaration in the class, not of this list. m_settings
// must stay declared first, since the others read it, and the parameter has been moved from by
// then.
Service::Service(Settings settings)
    : m_settings(std::move(settings))
    , m_passwords(m_settings.passwordMemory)
    , m_mailer(m_settings)
    , m_throttles(m_settings)
    , m_database(databaseIn(m_settings.dataDir))
{
    endOverdueSignIns(m_database, m_settings);
}

Response Service::answer(const Request& request)
{
    try {
        return dispatch(request);
    } catch (const Refusal& refusal) {
        // The text of a refusal is meant for the client. That of another exception goes to the log
        // alone, and the client gets a general sentence.
        return {.status = refusal.status, .body = refusal.what()};
    } catch (const std::exception& error) {
        logLine(std::string("a request failed: ") + error.what());
        return {.status = Status::InternalError, .body = "The service could not do that. Try again later."};
    }
}

bool Service::hashesPassword(const Request& request) const
{
    try {
        // Uses the same lookup as dispatch, so both agree on the route. A request without a route
        // yields false here, and answer then reports the refusal.
        return routeOf(request, Form(request.variables)).hashesPassword;
    } catch (const std::exception&) {
        return false;
    }
}

bool Service::takesLargeBody(std::string_view cookies)
{
    try {
        const std::optional<Session> session = Session::find(m_database, cookies, m_settings);
        // Having a session is not enough, as it must also be a signed-in one. When the lookup
        // fails, the large body is turned down.
        return session && session->isSignedIn;
    } catch (const std::exception& error) {
        logLine(std::string("a sign-in could not be checked: ") + error.what());
        return false;
    }
}

Response Service::dispatch(const Request& request)
{
    const Form form(request.variables);
    // The route is settled before the session is looked up, so a request for an unknown page costs
    // no query.
    const Route& route = routeOf(request, form);
    return route.handler({.settings = m_settings,
                          .database = m_database,
                          .passwords = m_passwords,
                          .mailer = m_mailer,
                          .throttles = m_throttles,
                          .request = request,
                          .form = form,
                          .session = Session::find(m_database, request.cookies, m_settings),
                          .client = clientOf(request.address)});
}

} // namespace service
