// Two hundred devices, each on a thread of its own, sync with the real service at the same moment. Then a
// thousand connections from one address send their requests a byte at a time, while a client at another
// address goes on asking; and it asks again while 700 connections of one address state a large body and send
// three bytes of it, and while ten addresses hold a thousand connections each, opened again as soon as they
// are closed.

#include "tests/service/ServiceProcess.h"

#include <QCoreApplication>
#include <QUrl>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <sys/resource.h>
#include <unistd.h>

#include <barrier>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int Devices = 200;
constexpr int DevicesPerClass = 25; ///< The first of each class is its teacher's.
constexpr int Lights = 488;
constexpr int RowsPerUpload = 20;
constexpr int Rounds = 10;

constexpr char UserPage[] = "/DorvSelf/newUserInfo2.asp";
constexpr char TeachingPage[] = "/ZUPRA_v3/teaching_apps_service_new.asp";

/// An upload list of numbered values.
std::string numbered(const std::string& prefix, int first, int count = RowsPerUpload)
{
    QStringList values;
    for (int number = first; number < first + count; ++number)
        values.append(QString::fromStdString(prefix) + QString::number(number));
    return values.join('|').toStdString();
}

/// An upload list of one value.
std::string repeated(const std::string& value, int count = RowsPerUpload)
{
    return QStringList(count, QString::fromStdString(value)).join('|').toStdString();
}

class Device {
public:
    Device(const std::string& address, int index)
        : m_client(address)
        , m_email("user" + std::to_string(index) + "@school.example")
        , m_teacherId("teacher" + std::to_string(index / DevicesPerClass))
        , m_isTeacher(index % DevicesPerClass == 0)
    {
        m_client.set_read_timeout(std::chrono::minutes(2));
        m_client.set_tcp_nodelay(true);
    }

    void signUp()
    {
        user("signup_new", R"("state":0)",
             {{"firstname", "Sam"},
              {"lastname", "Lee"},
              {"statusok", ""},
              {"reg_type", m_isTeacher ? "teacher" : "student"}});
        if (m_isTeacher)
            user("signup_class", Success, {{"classname", "Owls::::::::"}});
    }

    void signIn()
    {
        m_classId = nlohmann::json::parse(user("searchschoolclass", Success))
                        .at("myclass")
                        .at(0)
                        .at("classid")
                        .dump();
        if (!m_isTeacher)
            user("updatestudentclass", Success, {{"classid", m_classId}});
        user("signin2_new", Success);
        for (int first = 0; m_isTeacher && first < Lights; first += RowsPerUpload)
            mark(first, std::min(RowsPerUpload, Lights - first));
    }

    /// All that a device ever sends in the course of a lesson, without a pause.
    void sync(int round)
    {
        user("firsttimelaunch", Success);
        user("recordpoint", Success, {{"username", m_email}, {"kxpoint", "1000"}, {"kxsubpoint", "20"}});
        if (m_isTeacher)
            mark(0, RowsPerUpload);
        measure("CL_" + std::to_string(Lights - 1), [this] {
            return m_client.Post(
                TeachingPage, m_headers,
                httplib::Params{{"action", "download_lesson_ploven"}, {"username", m_email}, {"id", "CL_"}});
        });
        teaching("uploadresult_accessrecord", "=" + std::to_string(round) + "=",
                 {{"access_id", std::to_string(round)},
                  {"access_username", "Sam Lee"},
                  {"access_endtime", "1"},
                  {"access_starttime", "2026-03-05 9:07:09"},
                  {"access_location", "null::null"}});
        teaching("uploadresult_appclick", m_email,
                 {{"username", m_email}, {"id", "2"}, {"time", "20"}, {"stagename", "Classic"}});
        teaching("uploadresult_clickdetail", m_email,
                 {{"id", numbered("", round * RowsPerUpload)},
                  {"process", numbered("lesson", round)},
                  {"username", repeated(m_email)},
                  {"location", repeated("null::null")},
                  {"comid", repeated("Sam Lee")},
                  {"time", repeated("1")},
                  {"stagename", repeated("Literature")}});
        teaching("get_appclick_result", "Sam Lee", {{"stagename", "Classic"}});
        teaching("uploadresult_teaching", m_email,
                 {{"username", m_email},
                  {"kxlessonids", std::to_string(round)},
                  {"codes", "1BM6"},
                  {"plevel", "1"}});
    }

    const httplib::Headers& headers() const { return m_headers; }

    std::vector<double> times;
    int errors = 0;

private:
    static constexpr char Success[] = R"("state":1)";

    /// Times a request, which counts as an error unless its answer holds the expected text.
    std::string measure(const std::string& expected, const std::function<httplib::Result()>& request)
    {
        const Clock::time_point start = Clock::now();
        const httplib::Result answer = request();
        times.push_back(Milliseconds(Clock::now() - start).count());
        if (!answer || answer->body.find(expected) == std::string::npos) {
            ++errors;
            return {};
        }
        if (const std::string cookie = answer->get_header_value("Set-Cookie"); !cookie.empty())
            m_headers = {{"Cookie", cookie.substr(0, cookie.find(';'))}};
        return answer->body;
    }

    std::string user(const char* action, const std::string& expected, httplib::Params variables = {})
    {
        variables.insert({{"action", action},
                          {"email", m_email},
                          {"password", "bench"},
                          {"teacherid", m_teacherId},
                          {"accessusername", "DEMO_" + m_email}});
        return measure(expected, [&] { return m_client.Get(UserPage, variables, m_headers); });
    }

    void teaching(const char* action, const std::string& expected, httplib::Params variables)
    {
        variables.emplace("action", action);
        measure(expected, [&] { return m_client.Get(TeachingPage, variables, m_headers); });
    }

    void mark(int first, int count)
    {
        teaching("upload_lesson_ploven", m_classId,
                 {{"id", numbered("CL_", first, count)},
                  {"username", repeated(m_email, count)},
                  {"process", repeated("Yes", count)},
                  {"classid", repeated(m_classId, count)}});
    }

    httplib::Client m_client;
    httplib::Headers m_headers;
    const std::string m_email;
    const std::string m_teacherId;
    const bool m_isTeacher;
    std::string m_classId;
};

/// A connection from the given loopback address to the service's port, or -1.
int connectFrom(const char* source, int port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, source, &address.sin_addr);
    if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return close(socket), -1;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return close(socket), -1;
    const timeval timeout{.tv_sec = 10};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    return socket;
}

/// The milliseconds of a class search from another address, which fail when the answer is not the expected
/// one.
std::vector<double> askFromAnotherAddress(int port, int count, int& errors)
{
    const std::string request = std::string("GET ") + UserPage
                                + "?action=searchschoolclass&teacherid=teacher0 HTTP/1.1\r\n"
                                  "Host: 127.0.0.1\r\nConnection: close\r\n\r\n";
    constexpr std::chrono::seconds MostTime(30);
    const Clock::time_point end = Clock::now() + MostTime;
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        const Clock::time_point start = Clock::now();
        if (start > end) {
            errors += count - i;
            break;
        }
        const int socket = connectFrom("127.0.0.2", port);
        std::string answer;
        if (socket >= 0 && write(socket, request.data(), request.size()) == std::ssize(request)) {
            std::array<char, 4096> buffer{};
            for (ssize_t got = 0; (got = read(socket, buffer.data(), buffer.size())) > 0;)
                answer.append(buffer.data(), got);
        }
        if (socket >= 0)
            close(socket);
        times.push_back(Milliseconds(Clock::now() - start).count());
        errors += answer.find(R"("state":1)") == std::string::npos;
    }
    return times;
}

double percentile(std::vector<double> times, int percent)
{
    std::ranges::sort(times);
    return times[times.size() * percent / 100];
}

/// The milliseconds of a sign-in with a wrong password, for each of those addresses.
std::vector<double> wrongSignIns(const std::string& address, const std::vector<std::string>& emails)
{
    httplib::Client client(address);
    std::vector<double> times;
    for (const std::string& email : emails) {
        const Clock::time_point start = Clock::now();
        client.Get(UserPage,
                   httplib::Params{{"action", "signin2_new"},
                                   {"email", email},
                                   {"password", "wrong"},
                                   {"accessusername", "bench"}},
                   {});
        times.push_back(Milliseconds(Clock::now() - start).count());
    }
    return times;
}

/// Connections from each of the source addresses that begin a request and then send a byte of it now and
/// then, each opened again as soon as the service closes it, for as long as this lives.
class Attack {
public:
    Attack(int port, const std::vector<std::string>& sources, int perSource, std::string start)
        : m_start(std::move(start))
    {
        for (const std::string& source : sources)
            m_sockets.insert(m_sockets.end(), perSource, {source, -1});
        for (auto& [source, socket] : m_sockets)
            socket = open(source, port);
        m_reopening = std::jthread([this, port](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                for (auto& [source, socket] : m_sockets) {
                    char first = 0;
                    if (socket >= 0 && recv(socket, &first, 1, MSG_DONTWAIT | MSG_PEEK) < 0
                        && errno == EAGAIN) {
                        // A byte now and then, so that the service reads the connection again.
                        [[maybe_unused]] const ssize_t sent =
                            send(socket, "x", 1, MSG_DONTWAIT | MSG_NOSIGNAL);
                        continue;
                    }
                    if (socket >= 0)
                        close(socket);
                    socket = open(source, port);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
    }

    ~Attack()
    {
        m_reopening = {};
        for (const auto& [source, socket] : m_sockets) {
            if (socket >= 0)
                close(socket);
        }
    }

    Attack(const Attack&) = delete;
    Attack& operator=(const Attack&) = delete;

private:
    int open(const std::string& source, int port) const
    {
        const int socket = connectFrom(source.c_str(), port);
        if (socket >= 0) [[maybe_unused]]
            const ssize_t sent = send(socket, m_start.data(), m_start.size(), MSG_NOSIGNAL);
        return socket;
    }

    const std::string m_start;
    std::vector<std::pair<std::string, int>> m_sockets;
    std::jthread m_reopening;
};

/// Lets all devices do the same, starting at the same moment, and returns the seconds that it took.
double together(std::list<Device>& devices, const std::function<void(Device&)>& step)
{
    std::barrier startLine(std::ssize(devices) + 1);
    std::vector<std::jthread> threads;
    for (Device& device : devices) {
        threads.emplace_back([&] {
            startLine.arrive_and_wait();
            step(device);
        });
    }
    const Clock::time_point start = Clock::now();
    startLine.arrive_and_wait();
    threads.clear();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    ServiceProcess service;
    if (!service.start())
        qFatal("The service did not start: %s", qPrintable(service.log()));

    std::list<Device> devices;
    for (int index = 0; index < Devices; ++index)
        devices.emplace_back(service.address().toStdString(), index);
    together(devices, &Device::signUp);
    std::printf("service.200_sign_ins %.1f s\n", together(devices, &Device::signIn));

    for (Device& device : devices)
        device.times.clear();
    double seconds = 0;
    for (int round = 1; round <= Rounds; ++round)
        seconds += together(devices, [round](Device& device) { device.sync(round); });

    std::vector<double> times;
    int errors = 0;
    for (const Device& device : devices) {
        times.insert(times.end(), device.times.begin(), device.times.end());
        errors += device.errors;
    }
    std::ranges::sort(times);
    std::printf("service.sync_errors %d requests\n", errors);
    std::printf("service.sync_rate %.0f requests/s\n", static_cast<double>(times.size()) / seconds);
    std::printf("service.sync_median %.1f ms\n", times[times.size() / 2]);
    std::printf("service.sync_99th_percentile %.1f ms\n", times[times.size() * 99 / 100]);

    constexpr int SignIns = 20;
    std::vector<std::string> known, unknown;
    for (int index = 1; index <= SignIns; ++index) {
        known.push_back("user" + std::to_string(index) + "@school.example");
        unknown.push_back("nobody" + std::to_string(index) + "@school.example");
    }
    std::printf("service.wrong_sign_in_known_median %.1f ms\n",
                percentile(wrongSignIns(service.address().toStdString(), known), 50));
    std::printf("service.wrong_sign_in_unknown_median %.1f ms\n",
                percentile(wrongSignIns(service.address().toStdString(), unknown), 50));

    // Every trickling connection takes a file descriptor here too.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    constexpr int Trickling = 1000;
    constexpr int Questions = 200;
    const int port = QUrl(service.address()).port();
    int otherErrors = 0;
    const double calm = percentile(askFromAnotherAddress(port, Questions, otherErrors), 99);
    std::vector<int> slow;
    for (int i = 0; i < Trickling; ++i) {
        if (const int socket = connectFrom("127.0.0.1", port); socket >= 0) {
            slow.push_back(socket);
            const std::string_view start = "GET /DorvSelf/newUserInfo2.asp?action=";
            [[maybe_unused]] const ssize_t sent = write(socket, start.data(), start.size());
        }
    }
    std::atomic<bool> isAsking = true;
    std::jthread trickle([&] {
        while (isAsking) {
            for (const int socket : slow)
                [[maybe_unused]] const ssize_t sent = send(socket, "x", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    });
    const double trickled = percentile(askFromAnotherAddress(port, Questions, otherErrors), 99);
    isAsking = false;
    trickle.join();
    // Those beyond the limit of one address were told so at once; the others are still waiting.
    int refused = 0;
    for (const int socket : slow) {
        char first = 0;
        refused += recv(socket, &first, 1, MSG_DONTWAIT | MSG_PEEK) > 0;
        close(socket);
    }
    std::printf("service.others_99th_percentile_calm %.1f ms\n", calm);
    std::printf("service.others_99th_percentile_with_1000_trickling %.1f ms\n", trickled);
    std::printf("service.others_errors %d requests\n", otherErrors);
    std::printf("service.trickling_refused %d of %zu connections\n", refused, slow.size());

    // A signed-in user's upload that promises a whole photo, of which only three bytes ever come.
    std::string promise =
        "POST /userphoto/save.asp HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=B\r\n"
        "Content-Length: 1048576\r\n";
    for (const auto& [name, value] : devices.front().headers())
        promise += name + ": " + value + "\r\n";
    promise += "\r\nxyz";
    std::vector<std::string> tenAddresses;
    for (int address = 10; address < 20; ++address)
        tenAddresses.push_back("127.0.0." + std::to_string(address));
    const std::tuple<const char*, std::vector<std::string>, int, std::string> attacks[] = {
        {"700_promises_of_1_MiB", {"127.0.0.3"}, 700, promise},
        {"10_addresses_of_1000_trickling", tenAddresses, Trickling, "GET /DorvSelf/newUserInfo2.asp?action="},
    };
    for (const auto& [name, sources, perSource, start] : attacks) {
        int attackedErrors = 0;
        const Attack attack(port, sources, perSource, start);
        const double attacked = percentile(askFromAnotherAddress(port, Questions, attackedErrors), 99);
        std::printf("service.others_99th_percentile_with_%s %.1f ms\n", name, attacked);
        std::printf("service.others_errors_with_%s %d requests\n", name, attackedErrors);
        otherErrors += attackedErrors;
    }
    return errors == 0 && otherErrors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
