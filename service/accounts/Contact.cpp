#include "service/accounts/Contact.h"

#include "service/wire/Json.h"

namespace service {
namespace {

struct Field {
    const char* variable;
    std::string_view label;
    std::string_view placeholder; ///< What the app sends for a field that was left alone.
};

constexpr Field Fields[] = {
    {"sc_telno", "Phone: ", "Phone Number"},          {"sc_whatsapp", "WhatsApp: ", "Whatsapp ID"},
    {"sc_wechat", "WeChat: ", "Wechat ID"},           {"sc_problem", "Problem: ", ""},
    {"sc_comment", "\n", "Leave your comment here."},
};

} // namespace

Response receiveMessage(const Call& call)
{
    const std::string email = call.form.line("sc_email");
    if (email.empty())
        throw malformed("sc_email");
    // Each message is kept and mailed to the operator, so one client must not be able to send many.
    if (!call.throttles.messages.spend(call.client))
        throw Refusal(Status::TooManyRequests, "Too many messages: try again later.");

    std::string text = "E-mail: " + email;
    for (const Field& field : Fields) {
        const std::string& value = call.form.raw(field.variable);
        if (!value.empty() && value != field.placeholder)
            text.append("\n").append(field.label).append(value);
    }

    call.database.write(
        [&](Connection& db) { db.run("INSERT INTO messages (email, text) VALUES (?, ?)", email, text); });
    // The message is safe by now, and a mail that the server refuses waits to be tried again.
    call.mailer.deliver({call.settings.operatorEmail, "A message from the Phonics contact form", text});
    return stateAnswer(State::Success);
}

} // namespace service
