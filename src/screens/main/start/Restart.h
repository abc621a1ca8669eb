#pragma once

// Forgets the player and goes back to the start scene. Nothing is saved on the way, so a caller that wants
// to keep the progress saves it first.
void RestartGame();
