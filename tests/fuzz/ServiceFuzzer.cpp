// Sends requests to a service that holds a small school. Each line of an input is one request:
//
//     <who> <method> <path> <variables> [<uploaded file, form-encoded>]
//
// where <who> is t for the teacher, p for her pupil, r for a student who has just registered, and anything
// else for a guest. Their password is pw; v and w are the tokens of a verification and a reset link.
// No request may fail inside the service, get markup into a page, or show or change
// anything of the one account whose secrets the fuzzer does not have.

#include "service/Log.h"
#include "service/Service.h"
#include "service/wire/Json.h"
#include "service/wire/Text.h"
#include "tests/fuzz/Unthrottled.h"

#include <unistd.h>

#include <limits>

using namespace service;

namespace {

// The outsider's class has an id that no request can name, or a student could rightly join it.
constexpr char SchoolRows[] = R"(
DELETE FROM accounts WHERE id > 0;
DELETE FROM launches; DELETE FROM messages; DELETE FROM plays; DELETE FROM accesses; DELETE FROM plans;
DELETE FROM point_usage;
INSERT INTO accounts (id, email, password_hash, name, teacher_code, verified) VALUES
    (1, 't@x', '', 'Ann <script>', 'ann', 1), (2, 'p@x', '', 'Zoe', NULL, 1), (3, 'r@x', '', 'Ben', NULL, 1),
    (4, 'o@x', '', 'Private Person', 'other', 1);
INSERT INTO classes VALUES (1, 1, 'Owls'), (-123456789012, 4, 'Cats');
UPDATE accounts SET class_id = 1 WHERE id = 2;
INSERT INTO statuses VALUES (-123456789012, 'CL_Private Person', 'Yes');
INSERT INTO photos VALUES ('p.jpg', 2, 'pupil'), ('o.jpg', 4, 'Private Person');
)";

constexpr char OutsidersData[] =
    "SELECT name || points || unsettled_points || password_hash || (SELECT count(*) FROM photos WHERE "
    "account_id = 4) "
    "|| (SELECT count(*) FROM plays WHERE account_id = 4) || (SELECT count(*) FROM classes WHERE teacher_id "
    "= 4) "
    "|| (SELECT group_concat(status) FROM statuses WHERE class_id < 0) FROM accounts WHERE id = 4";

void require(bool condition, const std::string& rule)
{
    if (!condition) {
        logLine("broken rule: " + rule);
        std::abort();
    }
}

class School {
public:
    ~School() { std::filesystem::remove_all(m_settings.dataDir); }

    /// Undoes what the last input did, so that a finding can be repeated from its input alone.
    void reset()
    {
        const std::tuple<const char*, Id, Purpose> tokens[] = {
            {"t", 1, Purpose::SignIn},        {"p", 2, Purpose::SignIn},
            {"r", 3, Purpose::Registration},  {"v", 3, Purpose::Verification},
            {"w", 3, Purpose::PasswordReset},
        };
        std::filesystem::remove_all(m_settings.dataDir / "outbox");
        m_db.script("PRAGMA foreign_keys = ON; BEGIN");
        m_db.script(SchoolRows);
        m_db.run("UPDATE accounts SET password_hash = ? WHERE id IN (1, 2, 3)", m_passwordHash);
        for (const auto& [token, account, purpose] : tokens) {
            m_db.run("INSERT INTO tokens VALUES (?, ?, ?, '', 0, unixepoch() + ?)", tokenHash(token), account,
                     purpose.name, purpose.lifetime.count());
        }
        m_db.run("COMMIT");
    }

    void send(std::string_view line)
    {
        std::vector<std::string> words = split(line, " ");
        const bool hasUpload = words.size() > 4;
        words.resize(5);
        const Response response =
            m_service.answer({.method = words[1],
                              .path = words[2],
                              .variables = words[3],
                              .cookies = "theme=1; phonics_session=" + words[0],
                              .upload = hasUpload ? std::optional(formDecoded(words[4])) : std::nullopt});

        const auto holds = [&](std::string_view text) {
            return response.body.find(text) != std::string::npos;
        };
        require(response.status < Status::InternalError, "no request fails inside the service");
        require(response.type != "application/json" || Json::accept(response.body), "JSON is well-formed");
        require(!response.type.starts_with("text/html") || !holds("<script"), "user text is escaped");
        require(!holds("Private Person") || m_isSecretInInput, "an outsider's data is not shown");
    }

    void run(std::string_view input)
    {
        reset();
        // The fuzzer learns the texts that we compare, and may then be answered with its own words.
        m_isSecretInInput = unescaped(formDecoded(input)).find("Private") != std::string::npos;
        const auto before = m_db.value<std::string>(OutsidersData);
        for (const std::string& line : split(input, "\n"))
            send(line);
        require(m_db.value<std::string>(OutsidersData) == before, "an outsider's data is not changed");
    }

private:
    const Settings m_settings = fuzzing::unthrottled("phonics-fuzz");
    Service m_service{m_settings};
    Connection m_db{m_settings.dataDir / "service.sqlite"};
    const std::string m_passwordHash = Passwords(fuzzing::LeastPasswordMemory).hash("pw");
    bool m_isSecretInInput = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    static School school;
    school.run({reinterpret_cast<const char*>(data), size});
    return 0;
}
