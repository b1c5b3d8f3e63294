#pragma once

#include <array>
#include <string_view>

namespace corvane {

// The code of every built-in team, by team group. Saves hold these codes, so they never change.
inline constexpr std::array<std::string_view, 60> teamCodes = {
    "IND",  // 1: the independents: cars entered without a team
    "GLX",  // 2: Galloway Express Racing
    "PEM",  // 3: Pemberton Motorsport
    "RDG",  // 4: Ridgeback Racing
    "STG",  // 5: Stagline Racing
    "FOX",  // 6: Foxhollow Racing
    "HLC",  // 7: Halcyon Motorsports
    "JUN",  // 8: Juniper Garage Racing
    "WRN",  // 9: Wrenfield Racing
    "FLT",  // 10: Flatrock Motorsports
    "DUO",  // 11: Duo Valley Racing
    "TMB",  // 12: Timberline Racing
    "KES",  // 13: Kestrel Racing
    "SUM",  // 14: Summit Lane Motorsports
    "CPR",  // 15: Copperhead Racing
    "NOV",  // 16: Nova Court Racing
    "LNT",  // 17: Lantern Motorsports
    "MBK",  // 18: Millbrook Motorsports
    "HER",  // 19: Heirloom Motor Club
    "ANV",  // 20: Anvil Factory Team
    "JAY",  // 21: Bluejay Motorsports
    "ALD",  // 22: Alder Park Racing
    "ORC",  // 23: Orchard Road Racing
    "SLT",  // 24: Saltmarsh Racing
    "JKL",  // 25: Jackalope Autosport
    "DPW",  // 26: Deepwater Motorsports
    "TRI",  // 27: Trident Hill Garage
    "RVN",  // 28: Ravenna Brothers
    "THN",  // 29: Thunderhead Racing
    "MAG",  // 30: Magpie Racing
    "YEW",  // 31: Yew Tree Motorsports
    "NKL",  // 32: Nickel Ridge Haulers
    "WAY",  // 33: Wayfarer Racing
    "REV",  // 34: Revel Racing
    "MUL",  // 35: Mule Kick Racing
    "FRN",  // 36: Fernway Motorsports
    "VLT",  // 37: Voltaic Motorsports
    "RST",  // 38: Rustbelt Racing
    "CDR",  // 39: Cedar Bend Motorsports
    "BSN",  // 40: Bison Run Racing
    "MAX",  // 41: Maxim Lane Racing
    "CBL",  // 42: Cobblestone Racing
    "CLV",  // 43: Clover Motorsports
    "MOS",  // 44: Mossback Racing
    "ARO",  // 45: Arrowroot Autosport
    "FLN",  // 46: Flintlock Enterprises
    "RLY",  // 47: Relay Point Racing
    "MRD",  // 48: Meridian Racing
    "DLK",  // 49: Dunlake Racing
    "ECL",  // 50: Eclipse Racing
    "DRM",  // 51: Drumlin Racing
    "AUR",  // 52: Aurora Autosport
    "JSP",  // 53: Jasper Hollow Racing
    "PIN",  // 54: Pinwheel Motorsports
    "ROK",  // 55: Rookery Racing
    "HSK",  // 56: Husk Hill Racing
    "JUB",  // 57: Jubilee and Sons
    "PRW",  // 58: Periwinkle Enterprises
    "QZ1",  // 59: the first season's works team
    "ICH",  // 60: the Invitational of Champions
};

// `group` runs from 1 to 60.
constexpr std::string_view teamCode(int group) {
    return teamCodes[group - 1];
}

inline constexpr std::string_view independentTeam = teamCode(1);

}  // namespace corvane
