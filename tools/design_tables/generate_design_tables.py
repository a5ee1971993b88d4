#!/usr/bin/env python3
"""Writes the sample design tables of content/data/Tables, and puts their texts into every language.

The rows are small and regular: 22 heroes, 33 items, 8 chapters of 5 stages with their enemies and
bosses, missions, tax rows, and the speech, portrait and comic tables. Localised columns exist for all
14 language codes (a column name is its prefix plus the code: "Item_Name_JP"); the English text is the
source of every other language's text.

Translations
------------
Each language other than English has its own file, translations/<CODE>.json beside this script (CN is
Traditional Chinese, VN Vietnamese, KR Korean, JP Japanese). A translator works in that one file only:

    {
      "texts": {
        "Long Sword": "ロングソード",
        "Clear {0} chapter stages": "チャプターステージを{0}回クリア"
      },
      "patterns": {
        "<hero> unleashes <skill>.\\nDeals 300% of attack to nearby enemies.":
            "<hero>の<skill>！\\n周囲の敵に攻撃力300%のダメージを与える。",
        "Star <#star>: attack +<#a>%, HP +<#b>%": "★<#star>：攻撃力+<#a>%、HP+<#b>%"
      }
    }

- "texts" maps a whole English cell to its translation, exactly as the cell reads in the English column.
- "patterns" cover the texts the tables compose from parts. In a pattern, <name> stands for a part that
  is itself an English text with a translation (a hero's name, an item, a stat), and <#name> for a number,
  copied as it is. The translation uses every slot of its pattern once, in any order. An exact text wins
  over a pattern; patterns are tried in the file's order.
- Keep the placeholders ("{0}") and the line-break escapes (the two characters backslash and n, written
  "\\n" in JSON) that the English holds. A text holds no double quote and no real line end.
- Proper names (heroes, NPCs, bosses) are entries of "texts" like any other: keep the Latin spelling
  where that is what the language's players expect, or write the usual transliteration.

A language without a file keeps an English stand-in behind its code ("[DE] ...") and is listed as
pending in the table check of the tests; a language with a file must cover every text, and the script
stops with the list of what is missing.

Usage:
  tools/design_tables/generate_design_tables.py [output folder]
      writes the sample tables (translated where a translation file exists).
  tools/design_tables/generate_design_tables.py --translate [table folder]
      rewrites, in the tables as they are, every stand-in cell ("[JP] ...") of a language that has a
      translation file with the translation of its row's English cell; no other cell, column or row
      changes. Run it after adding or editing a translation file.
"""

import json
import os
import re
import sys

LANGS = ["KR", "JP", "EN", "CN", "TR", "FR", "DE", "ID", "RU", "ES", "TH", "VN", "IT", "PT"]


TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "translations")
SLOT = re.compile(r"<(#?)([A-Za-z_][A-Za-z0-9_]*)>")
PLACEHOLDER = re.compile(r"\{[^{}]*\}")


class Translation:
    """One language's translation file: whole texts, and patterns for the texts composed from parts."""

    def __init__(self, code, path):
        self.code = code
        with open(path, encoding="utf-8") as source:
            data = json.load(source)
        unknown = set(data) - {"texts", "patterns"}
        if unknown:
            raise ValueError(f"{path}: unknown sections {sorted(unknown)}")
        self.texts = data.get("texts", {})
        self.patterns = []
        for en, text in self.texts.items():
            self._check(path, en, text)
        for en, text in data.get("patterns", {}).items():
            self._check(path, en, text)
            slots = SLOT.findall(en)
            names = [name for _, name in slots]
            if not slots or len(set(names)) != len(names):
                raise ValueError(f"{path}: pattern needs distinct slots: {en!r}")
            if sorted(SLOT.findall(text)) != sorted(slots):
                raise ValueError(f"{path}: translation must use each slot of {en!r} once: {text!r}")
            regex = ""
            last = 0
            for match in SLOT.finditer(en):
                regex += re.escape(en[last:match.start()])
                number, name = match.groups()
                regex += f"(?P<{name}>[-+]?\\d+(?:\\.\\d+)?)" if number else f"(?P<{name}>.+?)"
                last = match.end()
            regex += re.escape(en[last:])
            self.patterns.append((re.compile(regex + r"\Z"), {n: bool(k) for k, n in slots}, text))

    @staticmethod
    def _check(path, en, text):
        if not isinstance(text, str) or not text.strip():
            raise ValueError(f"{path}: empty translation for {en!r}")
        if '"' in text or "\r" in text or "\n" in text:
            raise ValueError(f"{path}: translation holds a quote or a line end: {text!r}")
        if sorted(PLACEHOLDER.findall(en)) != sorted(PLACEHOLDER.findall(text)):
            raise ValueError(f"{path}: placeholders of {en!r} differ in {text!r}")
        if en.count("\\n") and not text.count("\\n"):
            raise ValueError(f"{path}: line break of {en!r} lost in {text!r}")
        if re.match(r"\[[A-Z]{2}\]", text):
            raise ValueError(f"{path}: translation starts with a language tag: {text!r}")

    def __call__(self, en):
        """The translation of an English text, or None when neither a text nor a pattern covers it."""
        if en in self.texts:
            return self.texts[en]
        for regex, slots, text in self.patterns:
            match = regex.match(en)
            if not match:
                continue
            parts = {}
            for name, is_number in slots.items():
                value = match.group(name)
                parts[name] = value if is_number else self(value)
                if parts[name] is None:
                    break
            else:
                return SLOT.sub(lambda m: parts[m.group(2)], text)
        return None


_translations = {}
MISSING = {}  # code -> English texts without a translation, in the order met


def translation(code):
    """The translation file of a language, or None while the language has none."""
    if code not in _translations:
        path = os.path.join(TRANSLATIONS, code + ".json")
        _translations[code] = Translation(code, path) if os.path.exists(path) else None
    return _translations[code]


def translate(code, en):
    """The text of one language for an English source text; a stand-in while the language has no file."""
    if code == "EN":
        return en
    language = translation(code)
    if language is None:
        return f"[{code}] {en}"
    text = language(en)
    if text is None:
        missing = MISSING.setdefault(code, [])
        if en not in missing:
            missing.append(en)
        return f"[{code}] {en}"
    return text


def tr(en):
    """The text of every language code for an English source text."""
    return {code: translate(code, en) for code in LANGS}


def cell(value):
    text = str(value)
    if '"' in text or "\r" in text or "\n" in text:
        raise ValueError(f"cell cannot hold quotes or line ends: {text!r}")
    return f'"{text}"' if "," in text else text


class Table:
    def __init__(self, name):
        self.name = name
        self.columns = []
        self.rows = []

    def row(self, *fields):
        """Fields are (column, value) pairs; a dict value is a localised column (prefix + code)."""
        values = {}
        order = []
        for column, value in fields:
            if isinstance(value, dict):
                for code in LANGS:
                    order.append(column + code)
                    values[column + code] = value[code]
            else:
                order.append(column)
                values[column] = value
        if not self.columns:
            self.columns = order
        elif order != self.columns:
            raise ValueError(f"{self.name}: row columns differ from the header")
        self.rows.append([values[c] for c in order])

    def write(self, folder):
        path = os.path.join(folder, self.name + ".csv")
        with open(path, "w", encoding="utf-8", newline="") as out:
            out.write(",".join(self.columns) + "\n")
            for row in self.rows:
                out.write(",".join(cell(v) for v in row) + "\n")


# ---- heroes ----

HEROES = [  # first name, last name, grade, attack type (1 melee, 2 ranged, 3 magic)
    ("Aria", "Swiftwind", 1, 2), ("Borin", "Ironfist", 1, 1), ("Celeste", "Moonveil", 1, 3),
    ("Dorian", "Blackthorn", 2, 1), ("Elara", "Dawnbloom", 1, 3), ("Fenn", "Quickshot", 2, 2),
    ("Garrick", "Stonehelm", 1, 1), ("Hana", "Frostpetal", 2, 3), ("Ivo", "Emberheart", 2, 1),
    ("Juno", "Skylark", 2, 2), ("Kael", "Duskblade", 3, 1), ("Lyra", "Starsong", 2, 3),
    ("Mira", "Thornvale", 3, 2), ("Nox", "Shadowmere", 3, 1), ("Orin", "Sunspear", 2, 1),
    ("Petra", "Glimmerstone", 3, 3), ("Quinn", "Ashgrove", 3, 2), ("Rhea", "Stormcaller", 3, 3),
    ("Silas", "Wolfsbane", 3, 1), ("Talia", "Brightarrow", 3, 2), ("Ulric", "Grimward", 3, 1),
    ("Vera", "Nightbloom", 3, 3),
]
PASSIVES = [
    ("Keen Eye", "Arrows pierce the first enemy.\\nHead-shot rate +5%"),
    ("Iron Will", "Takes 10% less damage from melee enemies."),
    ("Moonlight", "Basic attacks slow enemies for 1 second."),
    ("Thorns", "Reflects 8% of melee damage taken."),
    ("Bloom", "Restores 2% HP at every level-up."),
    ("Rapid Fire", "Attack speed +8%."),
    ("Bulwark", "Max HP +10%."),
    ("Frostbite", "Ice damage +15%."),
    ("Ember", "Fire damage +15%."),
    ("Tailwind", "Move speed +10%."),
    ("Dusk Strike", "Critical damage +20%."),
    ("Starfall", "Ultimate damage +15%."),
    ("Bramble", "Poison damage +15%."),
    ("Shadow Step", "Evasion rate +6%."),
    ("Sun Spear", "Damage to bosses +10%."),
    ("Glimmer", "Electricity damage +15%."),
    ("Ash Cloud", "Enemies in the area take 10% more damage."),
    ("Storm Call", "Ultimate cool-down -10%."),
    ("Hunter", "Damage to normal enemies +10%."),
    ("Bright Arrow", "Critical rate +5%."),
    ("Grim Ward", "Damage taken from traps -30%."),
    ("Night Bloom", "Life-steal rate +3%."),
]
SKILLS = [
    "Arrow Rain", "Earthshaker", "Lunar Beam", "Thorn Whirl", "Petal Storm", "Volley", "Shield Slam",
    "Blizzard", "Inferno Slash", "Gale Shot", "Eclipse", "Meteor", "Vine Trap", "Shadow Dance",
    "Solar Lance", "Chain Lightning", "Ash Burst", "Thunderstorm", "Moon Howl", "Piercing Light",
    "Last Stand", "Night Veil",
]
UNLOCKS = [  # bonus id, name, stat slot, is percent
    (1, "Attack", 0, 1), (2, "Max HP", 20, 1), (3, "Attack", 0, 0), (4, "Max HP", 20, 0),
    (5, "Critical Rate", 12, 1), (6, "Critical Damage", 16, 1), (7, "Attack Speed", 21, 1),
    (8, "Ultimate Damage", 4, 1), (9, "Move Speed", 22, 1), (10, "Evasion Rate", 23, 1),
    (11, "Gold Gain", 46, 1), (12, "Experience Gain", 48, 1),
]
SKINS = [  # hero number, order, price, cube season, name, bonus id, amount
    (h + 1, 1, 0 if h % 5 == 4 else 1200, (h % 3) + 1 if h % 5 == 4 else 0,
     f"{HEROES[h][0]} the {['Summer', 'Winter', 'Festival', 'Knight', 'Starlit'][h % 5]}",
     [1, 2, 5, 6, 7][h % 5], [3, 3, 2, 5, 2][h % 5])
    for h in range(22)
] + [
    (1, 2, 1500, 0, "Aria the Sky Queen", 1, 4), (2, 2, 1500, 0, "Borin the Forge Lord", 2, 4),
    (3, 2, 0, 4, "Celeste the Eclipse", 8, 5), (4, 2, 1500, 0, "Dorian the Crimson", 6, 6),
]


# The heroes with a unique skill (0-based indexes) are of the top grade.
UNIQUE_SKILL_HEROES = (14, 15, 16, 19)


def table_grade(h, tier):
    """The table's grade, 3 to 6, of a hero of design tier 1 to 3 (the tier also sets its stats)."""
    return 6 if h in UNIQUE_SKILL_HEROES else tier + 2


def hero_tables():
    info = Table("Character_Info")
    skill = Table("Character_Skill_Info")
    for h, (first, last, grade, attack_type) in enumerate(HEROES):
        passive, detail = PASSIVES[h]
        unlocks = [(h % 4) + 1, 5 + (h % 3), 7 + (h % 2), 11 + (h % 2)]
        info.row(("Character_Index", h + 1),
                 ("Character_First_Name_", tr(first)), ("Character_Last_Name_", tr(last)),
                 ("Character_Grade", table_grade(h, grade)),
                 ("Character_Attack", 100 + 10 * grade + 3 * h), ("Character_Attack_Up", 6 + grade),
                 ("Character_Hp", 900 + 50 * grade + 10 * h), ("Character_Hp_Up", 40 + 5 * grade),
                 ("Character_Weapon", attack_type),
                 ("Character_Passive_", tr(passive)), ("Character_Passive_Detail_", tr(detail)),
                 ("Character_Unlock_1_Type", unlocks[0]), ("Character_Unlock_2_Type", unlocks[1]),
                 ("Character_Unlock_3_Type", unlocks[2]), ("Character_Unlock_4_Type", unlocks[3]),
                 ("Character_Unlock_1_Type_Value", 3), ("Character_Unlock_2_Type_Value", 2),
                 ("Character_Unlock_3_Type_Value", 3), ("Character_Unlock_4_Type_Value", 5),
                 ("Character_Star_3_Type", [1, 2, 6][h % 3]), ("Character_Star_3_Value", 5))
        skill.row(("Character_Skill_", tr(SKILLS[h])),
                  ("Character_Skill_Detail_",
                   tr(f"{first} unleashes {SKILLS[h]}.\\nDeals 300% of attack to nearby enemies.")))

    unlock = Table("Character_Unlock_Info")
    for idx, name, slot, percent in UNLOCKS:
        unlock.row(("Partner_Unlock_Index", idx), ("Partner_Unlock_Name_", tr(name)),
                   ("Partner_Unlock_Status", slot), ("Partner_Unlock_IsPercent", percent))

    star = Table("HeroStar_Info")
    for h in range(22):
        for s in range(1, 6):
            star.row(("Hero_Idx", h + 1), ("Hero_Star", s),
                     ("Hero_Star_DamageUp", 2 * s), ("Hero_Star_HpUp", 2 * s),
                     ("Hero_Star_Detail_", tr(f"Star {s}: attack +{2 * s}%, HP +{2 * s}%")))

    skin = Table("Skin_Info")
    for hero, order, price, season, name, bonus, amount in SKINS:
        skin.row(("Skin_Hero", hero), ("Skin_Hero_Order", order), ("Skin_Price", price),
                 ("Skin_Get_Type", season), ("Skin_Name_", tr(name)),
                 ("Skin_Option_Detail_", tr(f"While owned: {UNLOCKS[bonus - 1][1]} +{amount}%")),
                 ("Skin_Unlock_Index", bonus), ("Skin_Unlock_Value", amount))

    chroma = Table("Chroma_Info")
    for s in range(10):
        hero = SKINS[s][0]
        for order in (1, 2):
            chroma.row(("Hero_Index", hero), ("Hero_Skin", s + 1), ("Chroma_Order", order),
                       ("Chroma_Price", 0 if order == 1 else 300))

    tag = Table("NameTag_Info")
    for kind, name in [(0, "Rookie"), (0, "Adventurer"), (1, "Forest Walker"), (1, "Desert Survivor"),
                       (1, "Glacier Breaker"), (1, "Abyss Conqueror"), (2, "Lucky Star"),
                       (2, "Cube Collector"), (99, "Arena Challenger"), (99, "Arena Champion")]:
        tag.row(("NameTag_Type", kind), ("NameTag_Name_", tr(name)))
    return [info, skill, unlock, star, skin, chroma, tag]


# ---- items and growth ----

ITEMS = [  # name, type, main stat slot, base value, fixed options [(slot, value)] or none
    ("Long Sword", 1, 0, 30, [(26, 5), (12, 2)]), ("Twin Blades", 1, 0, 26, [(21, 5), (-1, 0)]),
    ("Longbow", 2, 0, 28, [(43, 3), (-1, 0)]), ("Crossbow", 2, 0, 32, [(27, 5), (-1, 0)]),
    ("Oak Staff", 3, 0, 29, [(8, 3), (-1, 0)]), ("Grimoire", 3, 0, 31, [(4, 5), (-1, 0)]),
    ("Plate Armor", 4, 20, 200, [(-1, 0), (-1, 0)]), ("Leather Coat", 4, 20, 160, [(23, 2), (-1, 0)]),
    ("Ruby Ring", 5, 0, 12, [(-1, 0), (-1, 0)]), ("Sapphire Ring", 5, 12, 1, [(-1, 0), (-1, 0)]),
    ("Iron Bracelet", 6, 20, 80, [(-1, 0), (-1, 0)]), ("Silver Bracelet", 6, 0, 10, [(-1, 0), (-1, 0)]),
    ("Pearl Earring", 7, 16, 5, [(-1, 0), (-1, 0)]), ("Moon Earring", 7, 0, 9, [(-1, 0), (-1, 0)]),
    ("Old Amulet", 8, 20, 90, [(-1, 0), (-1, 0)]), ("Jade Necklace", 8, 0, 11, [(-1, 0), (-1, 0)]),
    # Items 17 to 33: a run's item drop draws numbers 7 to 32, and item 33 is the ring whose wearer
    # survives one fatal blow.
    ("Chain Mail", 4, 20, 180, [(-1, 0), (-1, 0)]), ("Wind Robe", 4, 23, 3, [(22, 2), (-1, 0)]),
    ("Dragon Scale", 4, 20, 240, [(-1, 0), (-1, 0)]), ("Topaz Ring", 5, 0, 14, [(-1, 0), (-1, 0)]),
    ("Onyx Ring", 5, 16, 6, [(-1, 0), (-1, 0)]), ("Gold Bracelet", 6, 20, 100, [(-1, 0), (-1, 0)]),
    ("Bone Bracelet", 6, 0, 12, [(-1, 0), (-1, 0)]), ("Star Earring", 7, 12, 2, [(-1, 0), (-1, 0)]),
    ("Sun Earring", 7, 0, 10, [(-1, 0), (-1, 0)]), ("Wolf Fang Necklace", 8, 0, 13, [(-1, 0), (-1, 0)]),
    ("Crystal Necklace", 8, 20, 110, [(-1, 0), (-1, 0)]), ("Knight Cuirass", 4, 20, 220, [(-1, 0), (-1, 0)]),
    ("Emerald Ring", 5, 12, 2, [(-1, 0), (-1, 0)]), ("Copper Bracelet", 6, 20, 70, [(-1, 0), (-1, 0)]),
    ("Flame Earring", 7, 16, 7, [(-1, 0), (-1, 0)]), ("Ancient Necklace", 8, 20, 120, [(-1, 0), (-1, 0)]),
    ("Ring of Endurance", 5, 20, 60, [(-1, 0), (-1, 0)]),
]
GRADE_FACTORS = [1.0, 1.4, 2.0, 2.8, 3.8, 5.0, 6.6]
SLOT_NAMES = {0: "Attack", 4: "Ultimate Damage", 8: "Cool-down", 12: "Critical Rate", 16: "Critical Damage",
              20: "Max HP", 21: "Attack Speed", 22: "Move Speed", 23: "Evasion Rate", 26: "Damage to Melee",
              27: "Damage to Ranged", 43: "Head-shot Rate", 44: "Life-steal", 46: "Gold Gain",
              48: "Experience Gain"}
SCROLLS = ["Hero Scroll", "Sword Scroll", "Bow Scroll", "Magic Scroll", "Armor Scroll", "Ring Scroll",
           "Bracelet Scroll", "Earring Scroll", "Necklace Scroll", "Mastery Scroll of Power",
           "Mastery Scroll of Guard", "Mastery Scroll of Speed", "Mastery Scroll of Fortune"]


def item_tables():
    item = Table("Item_Info")
    for number, (name, kind, slot, base, options) in enumerate(ITEMS, start=1):
        values = [round(base * f) for f in GRADE_FACTORS]
        rises = [max(1, v // 10) for v in values]
        fields = [("Item_Index", number), ("Item_Name_", tr(name)), ("Item_Type", kind),
                  ("Item_Status_Type", slot), ("Item_Option_type", kind)]
        fields += [(f"Item_Value_{g + 1}", values[g]) for g in range(7)]
        fields += [(f"Item_Rise_{g + 1}", rises[g]) for g in range(7)]
        fields += [("Item_Option_1", options[0][0]), ("Item_Option_2", options[1][0]),
                   ("Item_Option_1_Value", options[0][1]), ("Item_Option_2_Value", options[1][1])]
        fields += [("Item_Detail_", tr(f"{name}: a trusted piece of gear, stronger with every level.")),
                   ("Item_Base_", tr(f"{SLOT_NAMES[slot]} +{values[0]}"))]
        item.row(*fields)

    option = Table("Item_Option_Info")
    number = 0
    for kind, slot, step in [(1, 0, 2), (2, 20, 3), (3, 12, 1), (4, 16, 5), (5, 21, 2), (6, 23, 1),
                             (7, 46, 3), (8, 48, 3)]:
        for grade in range(3):
            number += 1
            option.row(("Item_Option_Index", number), ("Item_Option_Type", kind),
                       ("Item_Option_Name_", tr(f"{SLOT_NAMES[slot]} +{step * (grade + 1)}%")),
                       ("Item_Option_Grade", grade), ("Item_Option_Status", slot),
                       ("Item_Option_Value", step * (grade + 1)))

    ability = Table("Ability_Info")
    for i, (slot, grade, rise) in enumerate([(0, 1, 2), (20, 1, 20), (12, 2, 1), (16, 2, 2), (21, 2, 1),
                                             (23, 3, 1), (46, 3, 2), (48, 3, 2)], start=1):
        ability.row(("Ability_Index", i), ("Ability_Name_", tr(f"Training: {SLOT_NAMES[slot]}")),
                    ("Ability_Status", slot), ("Ability_Grade", grade), ("Ability_Max", 50),
                    ("Ability_Rise", rise),
                    ("Ability_Detail_", tr(f"{SLOT_NAMES[slot]} +{rise} per level")))

    mastery = Table("Mastery_Info")
    for i, (kind, slot, grade) in enumerate([(1, 0, 1), (1, 4, 2), (2, 20, 1), (2, 23, 2), (3, 21, 1),
                                             (3, 22, 2), (4, 46, 1), (4, 48, 2)], start=1):
        mastery.row(("Mastery_Skill_Index", i), ("Mastery_Name_", tr(f"Mastery of {SLOT_NAMES[slot]}")),
                    ("Mastery_Type", kind), ("Mastery_Status", slot), ("Mastery_Grade", grade),
                    ("Mastery_Max", 30), ("Mastery_Rise", 1),
                    ("Mastery_Detail_", tr(f"{SLOT_NAMES[slot]} +1% per level")))

    scroll = Table("Scroll_Info")
    for kind, name in enumerate(SCROLLS):
        scroll.row(("Scroll_Idx", kind + 1), ("Scroll_Name_", tr(name)),
                   ("Scroll_Detail_", tr(f"Material used to grow: {name.replace(' Scroll', '').lower()}")))

    level = Table("Level_Info")
    total = 0
    for lv in range(1, 61):
        need = 100 + 40 * (lv - 1) + 5 * (lv - 1) ** 2
        level.row(("level_index", lv), ("level_exp", need), ("level_total_exp", total),
                  ("level_daily_1", 10 + 2 * lv), ("level_daily_3", 30 + 6 * lv))
        total += need

    ability_cost = Table("Upgrade_Ability_Info")
    gold_total = 0
    for lv in range(0, 51):
        gold = 500 + 250 * lv
        ability_cost.row(("Now_Level", lv), ("Need_Gold", gold), ("Accumulated_Gold", gold_total))
        gold_total += gold

    tables = [item, option, ability, mastery, scroll, level, ability_cost]
    for name, levels, gold_step, scroll_step in [("Upgrade_Item_Info", 80, 300, 2),
                                                 ("Upgrade_Hero_Info", 100, 400, 3)]:
        cost = Table(name)
        gold_total = scroll_total = 0
        for lv in range(1, levels + 1):
            gold = 1000 + gold_step * (lv - 1)
            scrolls = 1 + scroll_step * (lv // 5)
            cost.row(("Now_Level", lv), ("Need_Gold", gold), ("Need_Scroll", scrolls),
                     ("Accumulated_Gold", gold_total), ("Accumulated_Scroll", scroll_total))
            gold_total += gold
            scroll_total += scrolls
        tables.append(cost)

    star_cost = Table("Upgrade_Hero_Star_Info")
    for s in range(0, 6):
        star_cost.row(("Now_Star", s), ("Need_Gold", 10000 * (s + 1)), ("Need_Token", [10, 20, 40, 80, 150, 0][s]))
    mastery_cost = Table("Upgrade_Mastery_Info")
    for lv in range(0, 31):
        mastery_cost.row(("Now_Level", lv), ("Need_Gold", 2000 + 500 * lv), ("Need_Scroll", 1 + lv // 3))
    return tables + [star_cost, mastery_cost]


# ---- missions and tax ----

def mission_tables():
    daily = Table("Daily_Info")
    for i, (text, exp, count) in enumerate([
            ("Log in to the game", 10, 1), ("Clear a chapter stage", 20, 1), ("Defeat 100 enemies", 20, 100),
            ("Level up an item", 10, 1), ("Open a reward box", 10, 1), ("Watch an advertisement", 10, 1),
            ("Fight a PvP battle", 20, 1), ("Collect the tax income", 10, 1)], start=1):
        daily.row(("Daily_Index", i), ("Daily_Name_", tr(text)), ("Daily_Exp", exp), ("Daily_Condition", count))

    weekly = Table("Weekly_Info")
    for i, (text, count) in enumerate([
            ("Clear 20 chapter stages", 20), ("Defeat 2000 enemies", 2000), ("Level up items 15 times", 15),
            ("Complete 30 daily missions", 30), ("Climb 10 tower floors", 10), ("Win 10 PvP battles", 10)],
            start=1):
        weekly.row(("Weekly_Index", i), ("Weekly_Condition", count), ("Weekly_Name_", tr(text)))

    achieve = Table("Achieve_Info")
    for i, (text, reward, unit) in enumerate([
            ("Clear {0} chapter stages", 50, 10), ("Defeat {0} enemies", 50, 1000), ("Defeat {0} bosses", 100, 10),
            ("Reach account level {0}", 100, 5), ("Own {0} heroes", 200, 2), ("Level up items {0} times", 50, 20),
            ("Climb to tower floor {0}", 100, 5), ("Win {0} PvP battles", 100, 10),
            ("Open {0} reward boxes", 50, 10), ("Log in on {0} days", 50, 7)], start=1):
        achieve.row(("Achieve_Index", i), ("Achieve_Name_", tr(text)), ("Achieve_Reward", reward),
                    ("Achieve_Unit", unit))

    tax = Table("Tax_Chapter_Info")
    for step in range(0, 41):
        fields = [("Tax_Stage", step), ("Tax_Gold", 1000 + 250 * step)]
        for kind, column in enumerate(["Hero", "Sword", "Bow", "Magic", "Armor", "Ring", "Bracelet", "Earring",
                                       "Necklace"]):
            fields.append((f"Tax_Scroll_{column}", 1 + step // 8 + (1 if kind == 0 else 0)))
        tax.row(*fields)

    tax_hero = Table("Tax_Hero_Info")
    for h in range(22):
        if h % 4 == 0:
            tax_hero.row(("Reward_Type", 99), ("Reward_Type_Value_1", 5 + h // 4), ("Reward_Type_Value_2", 0))
        else:
            tax_hero.row(("Reward_Type", h % 9), ("Reward_Type_Value_1", 1 + h % 3), ("Reward_Type_Value_2", 2))
    return [daily, weekly, achieve, tax, tax_hero]


# ---- enemies and stages ----

CHAPTERS = ["Whispering Forest", "Scorched Desert", "Frozen Peaks", "Sunken Ruins", "Volcanic Rift",
            "Haunted Marsh", "Sky Fortress", "Abyssal Gate"]
ENEMY_KINDS = [("Slime", 1), ("Goblin", 1), ("Archer", 2), ("Wolf", 1), ("Shaman", 2), ("Golem", 1)]
BOSSES = [
    ("Elder Treant", "Queen Spider"), ("Sand Wyrm", "Mummy King"), ("Frost Giant", "Yeti Chief"),
    ("Kraken", "Drowned Knight"), ("Magma Lord", "Fire Drake"), ("Bog Witch", "Wraith"),
    ("Storm Griffin", "Iron Sentinel"), ("Void Knight", "Abyss Lord"),
]


def enemy_tables():
    npc = Table("NPC_Info")
    for idx, kind, first, last, ments in [
            (1, 1, "Mephis", "the Devil", ["A deal, traveller?", "Power has a price.\\nYour HP, for instance.",
                                            "Choose wisely.", "We will meet again."]),
            (2, 2, "Seraphine", "the Angel", ["Rest here, brave one.", "Take my blessing.\\nIt will guide you.",
                                               "Light shines on you.", "Go in peace."]),
            (3, 3, "Bram", "the Merchant", ["Fine wares, fair prices!", "Gold first, then goods.",
                                             "Come back soon!", "Sold out, sorry."]),
            (4, 4, "Old", "Hallan", ["The forest is restless.", "Monsters came from the east.\\nBe careful.",
                                      "You remind me of my youth.", "Thank you, hero."])]:
        fields = [("NPC_Idx", idx), ("NPC_Type", kind), ("NPC_First_Name_", tr(first)),
                  ("NPC_Last_Name_", tr(last))]
        fields += [(f"NPC_Ment_{k + 1}_", tr(ments[k])) for k in range(4)]
        npc.row(*fields)

    enemy = Table("Enemy_Info")
    number = 0
    for c in range(8):
        for k, (_, kind) in enumerate(ENEMY_KINDS):
            number += 1
            enemy.row(("Enemy_Index", number), ("Enemy_Ch", c + 1), ("Enemy_Type", kind),
                      ("Enemy_Attack_Sound", 1 + k), ("Enemy_MoveSound", 11 + k), ("Enemy_DeathSound", 21 + k),
                      ("Enemy_Event_Attack_Type", kind), ("Enemy_Event_Difficulty", 1 + c),
                      ("Enemy_Dungeon_Diff", 1 + c // 2))

    boss = Table("Enemy_Boss_Info")
    number = 0
    for c, pair in enumerate(BOSSES):
        for k, name in enumerate(pair):
            number += 1
            boss.row(("Enemy_Index", number), ("Enemy_Ch", c + 1), ("Enemy_Type", 3), ("Enemy_Name_", tr(name)),
                     ("Enemy_Attack_Sound", 31 + k), ("Enemy_MoveSound", 33 + k), ("Enemy_DeathSound", 35 + k),
                     ("Enemy_Event_Attack_Type", 3), ("Enemy_Event_Difficulty", 2 + c),
                     ("Enemy_Dungeon_Diff", 2 + c // 2))
    for name in ("Tiger King", "Ancient Dragon"):  # raid bosses
        number += 1
        boss.row(("Enemy_Index", number), ("Enemy_Ch", 9), ("Enemy_Type", 3), ("Enemy_Name_", tr(name)),
                 ("Enemy_Attack_Sound", 37), ("Enemy_MoveSound", 38), ("Enemy_DeathSound", 39),
                 ("Enemy_Event_Attack_Type", 4), ("Enemy_Event_Difficulty", 10), ("Enemy_Dungeon_Diff", 6))

    event = Table("EventStage_Enemy_Info")
    for lv in range(20):
        event.row(("Stage_Difficulty", lv + 1), ("Stage_Enemy_Damage", 20 + 8 * lv), ("Stage_Enemy_Hp", 300 + 150 * lv),
                  ("Stage_Boss_Damage", 60 + 20 * lv), ("Stage_Boss_Hp", 5000 + 2500 * lv),
                  ("Stage_Enemy_Gold", 10 + 2 * lv), ("Stage_Enemy_Exp", 5 + lv), ("Stage_Boss_Gold", 500 + 100 * lv),
                  ("Stage_Boss_Exp", 200 + 40 * lv), ("Stage_Drop_Min", 1), ("Stage_Drop_Max", 3 + lv // 5))

    top = Table("Top_Enemy_Info")
    for floor in range(1, 51):
        top.row(("Stage_Idx", floor), ("Enemy_Damage", 30 + 12 * floor), ("Enemy_Hp", 500 + 220 * floor),
                ("Enemy_Damage_P", 100 + 5 * floor))

    stage = Table("Stage_Info")
    for c in range(8):
        for s in range(5):
            step = c * 5 + s
            monsters = [c * 6 + 1 + ((s + k) % 6) for k in range(5)]
            fields = [(f"Monster_Index_{k + 1}", monsters[k]) for k in range(5)]
            fields += [("Monster_Atk", 25 + 15 * step), ("Monster_Hp", 400 + 260 * step),
                       ("Monster_Gold", 8 + 2 * step), ("Monster_Exp", 4 + step),
                       ("Boss_Gold", 400 + 120 * step), ("Boss_Exp", 150 + 50 * step),
                       ("Scroll_Type_1", 1 + (step % 8)), ("Scroll_Type_2", 1 + ((step + 3) % 8)),
                       ("Scroll_Amount", 1 + c // 3), ("Scroll_Drop", 10 + c * 2), ("Item_Drop", 5 + c)]
            stage.row(*fields)
    return [npc, enemy, boss, event, top, stage]


# ---- speech, portraits and comic ----

SIX_TOUCH_LINES = {3, 5, 9, 10, 12, 17, 19, 21}
TOUCH_LINES = ["Hey, that tickles!", "Ready when you are.", "Did you need something?", "Let's go on an adventure!",
               "Don't poke me so much...", "I'm getting stronger every day.", "Thanks for choosing me!",
               "One more stage?\\nI'm in."]
CONDITIONS = ["Low HP... I need a heart!", "Boss ahead. Stay sharp!", "Level up! I feel stronger.",
              "So many enemies!", "Room cleared!", "A rare item!"]


def speech_tables():
    speech = Table("Hero_Speech_Info")
    special = Table("CharacterSpecialMessage")
    condition = Table("CharacterConditionMessage")
    title = Table("CharacterSpecialMessage_Title")
    touch = Table("Hero_Spine_Touch_Ment")
    face = Table("Square_Hero_Face_Info")
    for h, (first, last, _, _) in enumerate(HEROES):
        speech.row(("Hero_Loading_", tr(f"{first}: Sharpen your blade before every stage.\\nIt pays off.")),
                   ("Hero_Select_", tr(f"{first} {last}, at your side!")),
                   ("Hero_Summon_", tr(f"I am {first}. Let's fight together!")))
        voice = 0
        for level in range(1, 6):
            for is_me, text in [(0, f"{first}, do you have a moment? (story {level})"),
                                (1, f"For you, always.\\nWhat is it? (story {level})")]:
                voice += 1
                special.row(("Hero_Index", h + 1), ("Special_level", level), ("Special_IsMe", is_me),
                            ("Special_Ment_", tr(text)), ("Face_Type", (level + is_me) % 5), ("Voice_Idx", voice))
            title.row(("Hero_Index", h + 1), ("Special_Title_", tr(f"{first}'s Tale {level}")))
        for c, text in enumerate(CONDITIONS):
            condition.row(("Character_Number", h + 1), ("Condition", c), ("Face_Type", c % 5), ("Ment_", tr(text)))
        for k in range(6 if h in SIX_TOUCH_LINES else 8):
            touch.row(("Hero_Index", h + 1), ("Ment_", tr(TOUCH_LINES[k])), ("Face_Type", k % 5),
                      ("Face_Type_3D", (k + 1) % 5))
        face.row(("Face_Type_0", 1), ("Face_Type_1", 2), ("Face_Type_2", 3), ("Face_Type_3", (h % 4) + 1))

    skin_special = Table("CharacterSpecialMessage_Skin")
    skin_title = Table("CharacterSpecialMessage_Skin_Title")
    skin_touch = Table("Hero_SkinSpine_Touch_Ment")
    for s, (hero, _, _, _, name, _, _) in enumerate(SKINS):
        for is_me, text in [(0, f"That outfit suits you. ({name})"), (1, "Thank you!\\nI picked it myself.")]:
            skin_special.row(("Hero_Index", hero), ("Special_level", 1), ("Special_IsMe", is_me),
                             ("Special_Ment_", tr(text)), ("Face_Type", 1 + is_me), ("Voice_Idx", 1 + is_me))
        skin_title.row(("Skin_Index", s + 1), ("Special_Title_", tr(f"{name}: A New Look")))
        skin_touch.row(("Skin_Index", s + 1), ("Ment_", tr(f"How do I look in this?\\n({name})")),
                       ("Face_Type", 2), ("Face_Type_3D", 1))

    onomatopoeia = Table("Onomatopoeia_Info")
    for word in ["Bang!", "Whoosh", "Crash!", "Thud", "Swish", "Boom!", "Clang!", "Zap!", "Splash", "Rumble"]:
        onomatopoeia.row(("Onomatopoeia_", tr(word)))
    return [speech, special, skin_special, condition, title, skin_title, touch, skin_touch, face, onomatopoeia]


# ---- translating the tables as they are ----

# A field separator: a comma followed by an even number of double quotes on its line (the game's rule).
FIELD_SPLIT = re.compile(r',(?=(?:[^"]*"[^"]*")*(?![^"]*"))')


def translate_table(path):
    """Rewrites the stand-in cells of one table; returns how many cells changed."""
    with open(path, encoding="utf-8", newline="") as source:
        lines = source.read().split("\n")
    header = [name.strip('"') for name in FIELD_SPLIT.split(lines[0])]
    groups = [name[:-2] for name in header if name.endswith("EN") and all(name[:-2] + c in header for c in LANGS)]
    if not groups:
        return 0
    changed = 0
    for number in range(1, len(lines)):
        if not lines[number]:
            continue
        fields = FIELD_SPLIT.split(lines[number])
        for prefix in groups:
            english_at = header.index(prefix + "EN")
            if english_at >= len(fields):
                continue
            english = fields[english_at].strip('"')
            for code in LANGS:
                at = header.index(prefix + code)
                if code == "EN" or at >= len(fields) or translation(code) is None:
                    continue
                if not fields[at].strip('"').startswith(f"[{code}]"):
                    continue
                text = translate(code, english)
                if text.startswith(f"[{code}]"):
                    continue
                fields[at] = cell(text)
                changed += 1
        lines[number] = ",".join(fields)
    if changed:
        with open(path, "w", encoding="utf-8", newline="") as out:
            out.write("\n".join(lines))
    return changed


def report_missing():
    if not MISSING:
        return 0
    for code, texts in sorted(MISSING.items()):
        print(f"{code}: {len(texts)} texts have no translation in translations/{code}.json:", file=sys.stderr)
        for en in texts:
            print(f"  {en}", file=sys.stderr)
    return 1


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    tables_folder = os.path.join(root, "content", "data", "Tables")
    if len(sys.argv) > 1 and sys.argv[1] == "--translate":
        folder = sys.argv[2] if len(sys.argv) > 2 else tables_folder
        changed = 0
        for name in sorted(os.listdir(folder)):
            if name.endswith(".csv"):
                changed += translate_table(os.path.join(folder, name))
        print(f"translated {changed} cells in {folder}")
        return report_missing()
    folder = sys.argv[1] if len(sys.argv) > 1 else tables_folder
    os.makedirs(folder, exist_ok=True)
    tables = hero_tables() + item_tables() + mission_tables() + enemy_tables() + speech_tables()
    for table in tables:
        table.write(folder)
    print(f"wrote {len(tables)} tables to {folder}")
    return report_missing()


if __name__ == "__main__":
    sys.exit(main())
