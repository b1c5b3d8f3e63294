#pragma once

#include <string_view>

namespace corvane {

// The drivers that every player can sign from the start.
// clang-format off
inline constexpr std::string_view freeAgents[] = {
    "Abbot", "Acheson", "Adair", "Adeyemi", "Ainsley", "Alderman", "Allard", "Alvarado", "Amsel", "Anstey", "Archer",
    "Arden", "Armitage", "Ashby", "Ashford-Blythe", "Aspinall", "Averill", "Ayers", "B.Sayer", "Babcock", "Bagley",
    "Bainbridge", "Ballard", "Bancroft", "Bannock", "Banyan", "Barnaby", "Barrow", "Barrow.Jr", "Beaumont", "Beddoes",
    "Belcher", "Benning", "Bickford", "Billings", "Bixby", "Blaylock", "Bolander", "Bonner", "Boswick", "Bowditch",
    "Bramble", "Bramlett", "Brannock", "Brewster", "Brockway", "Buckner", "Burdette", "Burleigh", "Cade", "Caldwell",
    "Camber", "Canfield", "Carmody", "Carraway", "Carver", "Cashmore", "Castellan", "Chalmers", "Chandry", "Cheswick",
    "Clancy", "Cleary", "Coburn", "Colquitt", "Conover", "Copeland", "Corwin", "Cotter", "Cranmer", "Crewe", "Cromwell",
    "Cullen", "Cutler", "Dacey", "Dalby", "Darrow", "Daventry", "de Winter", "Deacon", "Del Monaco", "Delaney", "Denby",
    "Derwent", "Devlin", "Dimmock", "Dobbs", "Dorrance", "Dowling", "Draycott", "Drummond", "Dudley", "Dunstan",
    "Durant", "Dwyer", "Eames", "Eberly", "Edgerton", "Eldred", "Ellsworth", "Emberly", "Endicott", "Ennis", "Escobedo",
    "Ewell", "Fagan", "Falkner", "Farnum", "Featherstone", "Felton", "Fenner", "Fielding", "Finnegan", "Fleck",
    "Fordyce", "Foxley", "Frayne", "Fuller", "Gable", "Gadsden", "Garland", "Garrity", "Garrow", "Gault", "Gifford",
    "Gillespie", "Glover", "Godwin", "Goodrich", "Gossett", "Granger", "Grantley", "Greaves", "Gridley", "Grubb",
    "Gunnell", "Guthrow", "Hackett", "Haldane", "Halsey", "Hamblin", "Harbin", "Hartwell", "Haskett", "Haverill",
    "Hayward", "Heathcote", "Hewlett", "Hinshaw", "Holbrook", "Hollis", "Hollister", "Horne", "Huckaby", "Hyde",
    "Ibbotson", "Iles", "Ingle", "Ironside", "J.Ashby", "Jacoby", "Jardine", "Jellicoe", "Jessop", "Jewell", "Joyner",
    "K.Sloane", "Kade", "Kavanagh", "Keating", "Kellam", "Kelloran", "Kendrick", "Kenyon", "Kershaw", "Kilbride",
    "Kilgore", "Kinsey", "Kirkwell", "Knapp", "Lacey", "Landry", "Langford", "Larrabee", "Latimer", "Le Marchant",
    "Leland", "Lennox", "Lindley", "Linwood", "Littrell", "Lomax", "Loomis", "Lovelace", "Lowry", "Lyman", "Macklin",
    "Maguire", "Malloy", "Marlowe", "Marston", "McBain", "McCrary", "McEvoy", "Medlock", "Melrose", "Merrick",
    "Milburn", "Moffat", "Montalvo", "Morland", "Mullins", "Nash", "Navarro", "Neville", "Newbold", "Nolan", "Norwood",
    "Nye", "Oakes", "Ogden", "Okonkwo", "Orwin", "Osgrove", "Padgett", "Palmeri", "Pardine", "Parnell", "Pemble",
    "Penrose", "Pike", "Platt", "Prather", "Prentice", "Pruden", "Quade", "Quimby", "R.Ashby", "Rafferty", "Ramsden",
    "Rayburn", "Redding", "Renwick", "Rhoades", "Ridley", "Rockwell", "Roscoe", "Rowan", "Rudder", "Sable", "Sallow",
    "Sayward", "Scoville", "Selby", "Shelburne", "Sheridan", "Slade", "Sloane", "St. Ives", "Stanhope", "Stoddard",
    "Sumner", "Talbot", "Talbot.Jr", "Tate", "Thayer", "Tolland", "Trask", "Tyndall", "Ulrich", "Underhill", "Upton",
    "Vail", "van Doren", "Varley", "Vickers", "Voskell", "Wakefield", "Walcott", "Warrick", "Webley", "Whitaker",
    "Wick", "Wilcott", "Winthrop", "Wray", "Yardley", "Yeager", "Yoder", "Zell", "Zimmer",
};
// clang-format on

}  // namespace corvane
