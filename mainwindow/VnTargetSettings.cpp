/*
 * Turns the host's start-up inputs into one VnTargetState: registry folders, the per-address
 * ".cfg" file and command-line options. VnApplyParameters walks the parameters in order. "/I" only
 * sets the address. Every other parameter first re-reads that address's file through
 * VnSettingsFilePath and VnApplySettingsFile. Then EarliestOption and ApplyOption apply the
 * parameter's own option, skipping SNMPv3-only options unless Version3 holds. The number parsers
 * raise VnConversionError or VnVersionError, and the settings file appends its key and path to
 * those messages.
 */
#include "VnTargetSettings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string_view>

#include "VnIni.h"
#include "VnRegistry.h"

namespace {

// Every option with its two characters; "/I" first so that it wins a tie
// (which two different options cannot have anyway).
enum class Option { I, R, W, v, t, c, d, m, l, n, A, P, a, p };

// v3Only marks an option that VnApplyParameters applies only while Version3 holds.
struct OptionText {
    Option option;
    std::string_view text;
    bool v3Only;
};

constexpr std::array<OptionText, 14> kOptions = {{
    {Option::I, "/I", false}, {Option::R, "/R", false}, {Option::W, "/W", false},
    {Option::v, "/v", false}, {Option::t, "/t", true},  {Option::c, "/c", true},
    {Option::d, "/d", true},  {Option::m, "/m", true},  {Option::l, "/l", true},
    {Option::n, "/n", true},  {Option::A, "/A", true},  {Option::P, "/P", true},
    {Option::a, "/a", true},  {Option::p, "/p", true},
}};

// option stays null when no option text occurs; value is then empty.
struct Found {
    const OptionText* option = nullptr;
    std::string value;
};

// The option standing earliest in the parameter: a value that happens to
// hold another option's letters stays a value.
Found EarliestOption(const std::string& parameter)
{
    // Example: "/Rpub/Ic" finds "/R" at 0 and "/I" at 4, so "/R" wins with value "pub/Ic".
    Found found;
    std::size_t best = std::string::npos;
    for (const OptionText& option : kOptions) {
        const std::size_t at = parameter.find(option.text);
        // npos never beats npos, so a parameter without any option text leaves option null; the
        // strict comparison keeps the earlier table entry on an equal position.
        if (at < best) {
            best = at;
            found.option = &option;
        }
    }
    // Text before the option is dropped: "x/t161" yields option "/t" with value "161".
    if (found.option)
        found.value = parameter.substr(best + found.option->text.size());
    return found;
}

// Either the text a settings file last set or the numeric version from "/v" or the file makes the
// option set count as SNMPv3.
bool Version3(const VnTargetState& state)
{
    return state.versionText == "3" || state.security.version == 3;
}

// "/I", "/R" and "/W" write both the window's text and the target field. The converting cases
// throw before assigning, so a bad value changes nothing, and their messages name no key or file.
void ApplyOption(Option option, const std::string& value, VnTargetState& state)
{
    switch (option) {
    case Option::I:
        state.agentAddress = value;
        state.device.address = value;
        break;
    case Option::R:
        state.readCommunity = value;
        state.security.readCommunity = value;
        break;
    case Option::W:
        state.writeCommunity = value;
        state.security.writeCommunity = value;
        break;
    case Option::v:
        state.security.version = VnSnmpVersion(value);
        break;
    case Option::t:
        state.device.port = VnPortNumber(value);
        break;
    case Option::c:
        state.scope.contextName = value;
        break;
    case Option::d:
        state.scope.contextEngineId = value;
        break;
    case Option::m:
        state.security.securityModel = VnStrToInt(value);
        break;
    case Option::l:
        state.security.securityLevel = VnStrToInt(value);
        break;
    case Option::n:
        state.security.securityName = value;
        break;
    case Option::A:
        state.security.authPassword = value;
        break;
    case Option::P:
        state.security.privPassword = value;
        break;
    case Option::a:
        state.security.authProtocol = VnStrToInt(value);
        break;
    case Option::p:
        state.security.privProtocol = VnStrToInt(value);
        break;
    }
}

// Level and protocols are kept one lower in the file; "0" leaves them.
void ApplyOneLower(const std::string& text, std::int32_t& target)
{
    // Example: "2" stores 3. "2147483647" is refused, since adding one would overflow. An empty
    // text is not "0" and raises VnConversionError.
    constexpr int kHighest = std::numeric_limits<int>::max() - 1;  // its code must fit too
    if (text != "0")
        target = VnStrToIntIn(text, std::numeric_limits<int>::min(), kHighest) + 1;
}

} // namespace

VnConversionError::VnConversionError(const std::string& text)
    : std::runtime_error("'" + text + "' is not a valid integer value")
{
}

// Goes through the private Message constructor, so `what` forms the whole message instead of the
// "not a valid integer" wording.
VnConversionError VnConversionError::OutOfRange(const std::string& text, const std::string& what)
{
    return VnConversionError(Message{"'" + text + "' is not " + what});
}

// Used to append "\nKey: ...\nFile: ..." after the original message.
VnConversionError::VnConversionError(const VnConversionError& error, const std::string& where)
    : std::runtime_error(error.what() + where)
{
}

int VnStrToInt(const std::string& text)
{
    // from_chars accepts no '+', so one leading '+' is removed first. The message still quotes the
    // whole text.
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    int value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // Examples: "+42" gives 42. "42x" fails because stop != end, " 42" fails at its first
    // character, "" fails, and "99999999999" fails with result_out_of_range.
    if (digits.empty() || error != std::errc() || stop != end || (digits.front() == '-' && digits.size() == 1))
        throw VnConversionError(text);
    return value;
}

int VnStrToIntIn(const std::string& text, int low, int high)
{
    const int value = VnStrToInt(text);
    // Bounds are inclusive; a refusal has the same wording as a non-integer.
    if (value < low || value > high)
        throw VnConversionError(text);
    return value;
}

std::uint16_t VnPortNumber(const std::string& text)
{
    const auto outside = [&] { return VnConversionError::OutOfRange(text, "a UDP port: use 1 to 65535"); };
    int port = 0;
    try {
        port = VnStrToInt(text);
    } catch (const VnConversionError&) {
        // A number too long for an int is still a number, only far out.
        std::string_view digits = text;
        if (!digits.empty() && (digits.front() == '+' || digits.front() == '-'))
            digits.remove_prefix(1);
        // Only a text of digits with at most one sign gets the range message. "99999999999" and
        // "-5" say "use 1 to 65535", while "abc" rethrows the integer message.
        if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            throw;
        throw outside();
    }
    // Zero is refused as well as values above 65535.
    if (port < 1 || port > 65535)
        throw outside();
    return static_cast<std::uint16_t>(port);
}

VnVersionError::VnVersionError(const std::string& text)
    : std::runtime_error("'" + text + "' is not an SNMP version: use 0 (SNMPv1), 1 (SNMPv2c) or 3 (SNMPv3)")
{
}

VnVersionError::VnVersionError(const VnVersionError& error, const std::string& where)
    : std::runtime_error(error.what() + where)
{
}

std::uint8_t VnSnmpVersion(const std::string& text)
{
    const int version = VnStrToInt(text);
    // "2" parses as an integer but raises VnVersionError; "x" raises VnConversionError from
    // VnStrToInt.
    if (version != 0 && version != 1 && version != 3)
        throw VnVersionError(text);
    return static_cast<std::uint8_t>(version);
}

VnHostFolders VnReadHostFolders(VnRegistry& registry)
{
    VnHostFolders folders;
    if (registry.OpenKey(kVnHelpPathKey, true)) {
        const std::string helpPath = registry.ReadString(kVnHelpPathValue).value_or("");
        // A value of 12 characters or fewer leaves moduleFolder empty.
        if (helpPath.size() > 12)
            folders.moduleFolder = helpPath.substr(0, helpPath.size() - 12);
    }
    // CloseKey runs after each attempt, whether or not the key opened.
    registry.CloseKey();
    if (registry.OpenKey(kVnExePathKey, false))
        folders.settingsFolder = registry.ReadString("Path").value_or("") + "../Conf/MBF/";
    registry.CloseKey();
    // Read last, so whenever this key opens it replaces the ExePath folder, even with an empty
    // string when Path is missing.
    if (registry.OpenKey(kVnMibFileKey, false))
        folders.settingsFolder = registry.ReadString("Path").value_or("");
    registry.CloseKey();
    return folders;
}

std::string VnSettingsFilePath(const std::string& settingsFolder, const std::string& agentAddress)
{
    const bool leaves = agentAddress.find('/') != std::string::npos ||
                        agentAddress.find('\\') != std::string::npos ||
                        agentAddress.find("..") != std::string::npos;
    if (leaves)
        return {};
    return settingsFolder + agentAddress + ".cfg";
}

std::string VnAbsolutePath(const std::string& path)
{
    if (path.empty())
        return {};
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // On a filesystem error the path is returned unchanged.
    return error ? path : absolute.string();
}

std::string VnNoParameterMessage(const std::string& programName, const std::string& settingsFolder)
{
    // Short lines: a message box wraps long ones anywhere.
    std::error_code error;
    // Appending "" adds a trailing separator to the current folder.
    const std::string folder = settingsFolder.empty()
                                   ? (std::filesystem::current_path(error) / "").string()
                                   : VnAbsolutePath(settingsFolder);
    return std::string(kVnNoParameterText) +
           ".\n\n"
           "The management host starts this module for one agent:\n"
           "    " + programName + " /I<address> /R<read community>\n"
           "        /W<write community> /v<version>\n"
           "/v: 0 SNMPv1, 1 SNMPv2c, 3 SNMPv3; give /I first.\n"
           "Under SNMPv3 also:\n"
           "    /t<port> /c<context> /d<context engine ID>\n"
           "    /m<security model> /l<security level> /n<user>\n"
           "    /A<authentication password> /P<privacy password>\n"
           "    /a<authentication protocol> /p<privacy protocol>\n"
           "Port and version are read from <address>.cfg in:\n" +
           folder;
}

bool VnApplySettingsFile(const std::string& path, VnTargetState& state)
{
    std::error_code error;
    // Filesystem errors land in `error` and count as no file. State is untouched when this returns
    // false.
    if (path.empty() || !std::filesystem::is_regular_file(path, error))
        return false;

    const VnIni ini(path);
    // A missing key reads as "", so AgentPort or Version absent from the file raises with the key
    // named.
    const auto read = [&](const char* key) { return ini.ReadString(kVnSettingsSection, key, ""); };
    // A value that stops start-up is named by its key and its file: the
    // value alone leaves the user to search every settings file for it.
    const auto number = [&](const char* key, const auto& convert) {
        const std::string where = "\nKey: " + std::string(key) + "\nFile: " + VnAbsolutePath(path);
        try {
            return convert(read(key));
        } catch (const VnConversionError& e) {
            throw VnConversionError(e, where);
        } catch (const VnVersionError& e) {
            throw VnVersionError(e, where);
        }
    };
    // Returns a converter that writes the field in place. number() then returns nothing for these
    // keys.
    const auto oneLower = [](std::int32_t& target) {
        return [&target](const std::string& text) { ApplyOneLower(text, target); };
    };

    // Keys apply in this order; an exception leaves the keys before it applied.
    state.device.port = number("AgentPort", VnPortNumber);
    const std::uint8_t version = number("Version", VnSnmpVersion);
    state.security.version = version;
    // Built from the parsed number, so "+3" in the file becomes "3".
    state.versionText = std::to_string(version);
    // ContextName and both passwords only override when non-empty. ContextEngineID and
    // SecurityName are overwritten even with "".
    if (const std::string name = read("ContextName"); !name.empty())
        state.scope.contextName = name;
    state.scope.contextEngineId = read("ContextEngineID");
    state.security.securityModel = number("SecurityModel", VnStrToInt);
    number("SecurityLevel", oneLower(state.security.securityLevel));
    state.security.securityName = read("SecurityName");
    number("AuthProtocol", oneLower(state.security.authProtocol));
    number("PrivProtocol", oneLower(state.security.privProtocol));
    if (const std::string password = read("AuthPassword"); !password.empty())
        state.security.authPassword = password;
    if (const std::string password = read("PrivPassword"); !password.empty())
        state.security.privPassword = password;
    return true;
}

// Options applied after a file read last only until the next parameter re-reads the file over
// them. cfgFileFound reflects the latest read. Before any "/I" the address is empty, so the
// folder's ".cfg" is tried.
void VnApplyParameters(const std::vector<std::string>& parameters,
                       const std::string& settingsFolder, VnTargetState& state)
{
    for (const std::string& parameter : parameters) {
        const Found found = EarliestOption(parameter);
        if (found.option && found.option->option == Option::I) {
            ApplyOption(Option::I, found.value, state);
            continue;
        }
        state.cfgFileFound =
            VnApplySettingsFile(VnSettingsFilePath(settingsFolder, state.agentAddress), state);
        // A parameter without option text still triggered the file read above.
        if (!found.option)
            continue;
        // Judged after the file read, so the version comes from the file or an earlier "/v".
        // Skipped options are dropped silently.
        if (found.option->v3Only && !Version3(state))
            continue;
        ApplyOption(found.option->option, found.value, state);
    }
}

std::string VnVersionName(std::uint8_t version)
{
    switch (version) {
    case 0:
        return "SNMPv1";
    case 1:
        return "SNMPv2c";
    case 3:
        return "SNMPv3";
    default:
        // Example: 2 gives "SNMP version code 2".
        return "SNMP version code " + std::to_string(version);
    }
}
