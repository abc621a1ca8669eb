#pragma once

// Clears the field and the player's state. Nothing is saved from then on, so a caller that wants to keep the
// progress saves it first.
void ForgetPlayer();

// Forgets the player and goes back to the start scene.
void RestartGame();
