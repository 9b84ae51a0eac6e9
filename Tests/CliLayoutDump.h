#pragma once

// What --dump-scene prints for the test scene CliLayout, however long it ran: nothing in it
// moves.
inline constexpr const char* kCliLayoutDump =
    "CliLayout\n"
    "Root\tUntagged\t1\t1.000,2.000,0.000\n"
    "Root/Child\tPlayer\t1\t1.500,1.750,3.000\n"
    "Root/Off\tUntagged\t0\t0.000,2.000,0.000\n"
    "Camera\tMainCamera\t1\t0.000,0.000,-10.000\n";
