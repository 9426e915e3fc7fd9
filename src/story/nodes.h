#pragma once

// Every entry node, under the file of lines/ that tells it. A node keeps no state: it reads the
// quests, fills the dialogue box and returns; its choices do the rest.

namespace story {

// council.cpp
void Philip();
void KongYue();
void AiLin();
void Hasa();
void Masses();  ///< Any nameless survivor.

// blood_moon.cpp
void Event0();  ///< The road to the wilderness.
void Event1();  ///< The empire's gate.
void Plot1();   ///< The farm's pasture.
void Plot2();   ///< Its village.
void Plot3();   ///< Its orchard.

// coast_tribes.cpp
void Event2();  ///< The swamp tribe.
void Event3();  ///< The crocodile tribe.

// war_front.cpp
void Event7();  ///< The beast-king tribe.
void Event8();  ///< The camp at the front.

// empire.cpp
void Event10();  ///< The library.
void Event19();  ///< The palace.
void Event20();  ///< The way up the wind peak.

// tomb_keepers.cpp
void Event18();  ///< The road to the great cemetery.
void Event21();  ///< The tomb-keeper tribe.
void Event23();  ///< The cemetery's rift.

// fire_tribe.cpp
void Event24();  ///< The fire-god tribe.
void Plot14();   ///< The last rift.
void Event26();  ///< The fire god's forge.
void Event27();  ///< The road to the mountains of wrath.
void Event28();  ///< The road to the land of ghosts.

// facilities.cpp
void Eiffel();
void Plot4();    ///< Lar, in his village and later in the council hall.
void Event11();  ///< The empire's inscription tower.
void Roland();

// platis.cpp
void Platis();
void Plot0();  ///< Where his necklace lies.

// kaliya.cpp
void Event4();  ///< The first meeting.
void Plot5();   ///< Her farewell.
void Plot6();   ///< Her blocked way home.

// mir.cpp
void Event5();  ///< Mir, in the field and later in the council hall.

// kaer_danny.cpp
void Event9();  ///< Kaer Danny, also as plot 7.
void Plot8();   ///< Gil's farmhouse.
void Plot9();   ///< Haim's savings.

// tavern.cpp
void Event12();

// diana.cpp
void Plot10();  ///< The thief's trail.
void Plot11();  ///< Her home.

// star.cpp
void Event13();  ///< Star, also as plot 13.
void Plot12();   ///< The demons' camp.
void Event14();  ///< Their nest.

// wayside.cpp
void Event6();   ///< The training treant.
void Event15();  ///< The empire's quartermaster.
void Event16();  ///< The other-world altar.
void Event17();  ///< The battlefields' quartermaster.
void Event22();  ///< The sparring tomb keeper.
void Event25();  ///< The station that advances equipment.

// quiz.cpp
void BluestoneAmu();  ///< Meeting the quizmaster, who asks once and is gone.
void BluestoneAmuEvent();

// depth_teleporter.cpp
void Event29();

}  // namespace story
