#pragma once
// The module's settings for the simulated switch's SNMPv3 user with
// authentication and privacy (MD5 + DES).
#include "SimSwitch.h"
#include "VnSNMPDefaults.h"

namespace simswitch {

inline VnSNMPSecurity Md5DesSecurity()
{
    VnSNMPSecurity security;
    security.version = 3;
    security.securityModel = 3;
    security.securityLevel = 3;
    security.securityName = kMd5DesUser;
    security.authProtocol = 2;
    security.privProtocol = 2;
    security.authPassword = kMd5Password;
    security.privPassword = kDesPassword;
    return security;
}

}  // namespace simswitch
