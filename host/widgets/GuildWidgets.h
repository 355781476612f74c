#pragma once

#include <string>

namespace engine {
class Node;
}

// The guild windows over the world's guild (its main page taken first).
// The hall's figures, as the hall records which building it asks for before the world's
// answer comes.
void askHallFigures();
// The donation window of the hall over the world's figures.
engine::Node* guildDonateWidget();
// The member pop-up of the last of the world's guild's members as the guild orders them (chosen),
// as the role sees it.
engine::Node* guildMemberWidget();
// Empty when the world's guild has a member; else a line naming what it lacks.
std::string guildMemberNeeds();
// The leader's settings window over the world's applicants.
engine::Node* guildSettingsWidget();
