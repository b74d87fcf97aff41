#pragma once
// A stock Net-SNMP snmpd on the loopback address, for the tests whose fault
// needs a real agent: its own configuration, its persistent state in a
// folder of its own (its boot counter goes up at every start, and back to
// 1 once that state is deleted), and nothing read from the system's
// folders. Skipped where snmpd is not installed.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "EventLoopWait.h"
#include "VnSNMPDefaults.h"

namespace v3test {

// The SNMPv3 user the tests give the agent, in group g_admin, and the
// module's settings for it (authentication and privacy).
inline constexpr const char* kStockV3UserLines = "createUser v3admin MD5 md5authpass DES desprivpass\n"
                                                 "group g_admin usm v3admin\n"
                                                 "view all included .1\n";
inline void UseStockV3User()
{
    VnDefaultSecurity.version = 3;
    VnDefaultSecurity.securityModel = 3;
    VnDefaultSecurity.securityLevel = 3;
    VnDefaultSecurity.securityName = "v3admin";
    VnDefaultSecurity.authProtocol = 2;
    VnDefaultSecurity.privProtocol = 2;
    VnDefaultSecurity.authPassword = "md5authpass";
    VnDefaultSecurity.privPassword = "desprivpass";
}

class StockSnmpd {
public:
    static constexpr const char* kProgram = "/usr/sbin/snmpd";
    static bool Installed() { return QFile::exists(kProgram); }

    // A UDP port on the loopback address that is free now.
    static quint16 FreeLoopbackPort()
    {
        const int fd = socket(AF_INET, SOCK_DGRAM, 0);
        if (fd < 0)
            return 0;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        quint16 port = 0;
        if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
            && getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port = ntohs(address.sin_port);
        close(fd);
        return port;
    }

    // `config`: the lines of its configuration file.
    explicit StockSnmpd(const QByteArray& config) : port_(FreeLoopbackPort())
    {
        QDir(folder_.path()).mkpath("conf");
        QDir(folder_.path()).mkpath("mibs");
        QFile file(ConfPath());
        if (file.open(QIODevice::WriteOnly))
            file.write(config);
    }
    ~StockSnmpd() { Stop(); }
    StockSnmpd(const StockSnmpd&) = delete;
    StockSnmpd& operator=(const StockSnmpd&) = delete;

    quint16 port() const { return port_; }
    // What it said since its last start.
    const QByteArray& Said() const { return said_; }

    // Starts it and waits until it serves; false when it did not come up.
    bool Start()
    {
        if (port_ == 0 || !folder_.isValid())
            return false;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("SNMP_PERSISTENT_DIR", StatePath());
        // Its own files only: the configuration folder holds nothing, the
        // state folder its saved boot counter and users.
        env.insert("SNMPCONFPATH", folder_.filePath("mibs") + ":" + StatePath());
        env.insert("MIBS", "");
        agent_.setProcessEnvironment(env);
        agent_.setProcessChannelMode(QProcess::MergedChannels);
        said_.clear();
        agent_.start(kProgram, {"-f", "-Lo", "-c", ConfPath(), "-M", folder_.filePath("mibs"),
                                QString("udp:127.0.0.1:%1").arg(port_)});
        if (!agent_.waitForStarted(kTestPatienceMs))
            return false;
        RunUntil([&] {
            said_ += agent_.readAll();
            return said_.contains("NET-SNMP version") || agent_.state() == QProcess::NotRunning;
        });
        return agent_.state() == QProcess::Running;
    }

    // Ends it as a switch is switched off: it saves its state first.
    void Stop()
    {
        if (agent_.state() == QProcess::NotRunning)
            return;
        agent_.terminate();
        if (!agent_.waitForFinished(kTestPatienceMs))
            agent_.kill();
        agent_.waitForFinished(kTestPatienceMs);
    }

    // Stops and starts it again; without `keepState` its saved state is
    // deleted in between, so it counts its boots from 1 again.
    bool Restart(bool keepState)
    {
        Stop();
        if (!keepState && !QDir(StatePath()).removeRecursively())
            return false;
        return Start();
    }

private:
    QString ConfPath() const { return folder_.filePath("conf/agent.conf"); }
    QString StatePath() const { return folder_.filePath("state"); }

    QTemporaryDir folder_;
    quint16 port_ = 0;
    QProcess agent_;
    QByteArray said_;
};

} // namespace v3test
