// The question box (question_box.cpp): where its parts lie on the canvas.
#pragma once

#include <SDL.h>

struct QuestionBoxLayout {
    SDL_Rect panel;
    SDL_Rect titleBar;
    SDL_Rect icon;
    SDL_Rect text;
    SDL_Rect yes;
    SDL_Rect no;
    int lineHeight;
};
QuestionBoxLayout LayOutQuestionBox(const char* text);
