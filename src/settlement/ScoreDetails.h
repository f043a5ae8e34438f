#pragma once
// The itemised middle of the settlement report.
struct Client;

// Appends to each seat's upper scoreboard list the dealer mark, the dealer-challenge lines,
// the 铲 lines, the win lines with the hand type (or the drawn-hand mark), the kongs of the
// hand and the 上台 and 独暴 lines, itemised from the score tables. The server decides every
// amount; these lines only spell them out.
void ShowScoreDetails(Client& c);
