#pragma once

namespace engine {
class Node;
}

// The guild windows over a sample guild: the hall at level 1 with 40 of 100 experience, the
// guild at 3 of 10 donations today, the player at 1 of 3 with 1000 gold and 20000 coins.
engine::Node* guildDonateWidget();
// The member pop-up the guild leader sees for a vice leader with a two-hero line-up.
engine::Node* guildMemberWidget();
// The leader's settings window with two applicants waiting.
engine::Node* guildSettingsWidget();
