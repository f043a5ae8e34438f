#pragma once
// State of the tile moves of the player and onlooker views.


struct MovesState {};

