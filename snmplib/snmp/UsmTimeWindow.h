#pragma once
// An SNMPv3 agent whose boot counter or clock went back (reset to its
// defaults, or replaced by a unit with the same engine ID) turns every
// request away with an authenticated notInTimeWindows Report that carries
// its boots and time. Net-SNMP keeps the newest boots and time it has seen
// per engine ID for the life of the process: it drops such a Report as a
// stale message, or takes it and sends the old time again, and the agent
// seems silent until the program starts again. With this, such a Report
// has the agent's boots and time learnt anew, as at first contact, and the
// library sends the request again at once with them.

// Hooks USM's decoding; once, after init_snmp.
void RelearnTimeFromReports();
