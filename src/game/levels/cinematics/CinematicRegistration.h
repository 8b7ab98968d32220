#pragma once
// Level exits, intros, pass animations, cinematic cameras and the ending.
void RegisterCinematicComponents();
