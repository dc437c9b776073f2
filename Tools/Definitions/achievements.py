"""The achievements: chains of rising targets for one statistic each, with their texts."""

from dataclasses import dataclass

from records import at_least, chest, currency, dna, skip, vip_xp

LANGUAGES = ("en", "fr", "de", "ja", "ko")
NUMERALS = ("I", "II", "III", "IV", "V", "VI", "VII", "VIII")


@dataclass(frozen=True)
class Chain:
    """Texts list the five languages. `once` replaces `goal` for a target of one."""

    key: str
    condition: str
    steps: dict
    name: tuple
    goal: tuple
    once: tuple = None


CHAINS = (
    Chain(
        "Creatures", "CreatureCount",
        {3: [currency(10)], 6: [currency(20)], 11: [currency(30), dna(2)], 20: [currency(50), dna(3)],
         30: [skip("H8"), dna(3)], 40: [skip("H24"), dna(5)], 50: [currency(200), dna(5)],
         55: [currency(1000), vip_xp(2000)]},
        ("Naturalist", "Naturaliste", "Naturkunde", "博物学者", "박물학자"),
        ("Discover {} creatures", "Découvre {} créatures", "Entdecke {} Kreaturen", "生き物を{}種発見する", "생물 {}종 발견하기"),
    ),
    Chain(
        "Evolutions", "Stats_TotalEvolutions",
        {25: [currency(20)], 100: [currency(40), dna(1)], 500: [currency(100), dna(3)]},
        ("Shapeshifter", "Métamorphe", "Gestaltwandler", "変幻自在", "변신의 귀재"),
        ("Evolve {} times", "Évolue {} fois", "Entwickle dich {}-mal", "{}回進化する", "{}번 진화하기"),
    ),
    Chain(
        "Energy", "Stats_TotalEnergy",
        {1e3: [currency(5)], 1e6: [currency(10)], 1e12: [chest("Silver")], 1e21: [currency(40)],
         1e33: [chest("Gold"), dna(2)], 1e51: [currency(150), dna(5)]},
        ("Living Light", "Lumière vivante", "Lebendiges Licht", "生きた光", "살아 있는 빛"),
        ("Gather {} energy", "Récolte {} d’énergie", "Sammle {} Energie", "エネルギーを{}集める", "에너지 {} 모으기"),
    ),
    Chain(
        "Food", "CreatureMaxCount",
        {1: [currency(10)], 10: [currency(30)], 30: [currency(80), dna(2)]},
        ("Well Fed", "Bien nourri", "Wohlgenährt", "満腹", "배부른 바다"),
        ("Feed {} creatures to the highest level", "Nourris {} créatures jusqu’au niveau maximal",
         "Füttere {} Kreaturen bis zur höchsten Stufe", "{}種のエサを最大レベルにする", "생물 {}종의 먹이를 최고 레벨로 올리기"),
        ("Feed a creature to the highest level", "Nourris une créature jusqu’au niveau maximal",
         "Füttere eine Kreatur bis zur höchsten Stufe", "エサを最大レベルにする", "먹이를 최고 레벨로 올리기"),
    ),
    Chain(
        "Ascends", "Stats_TotalResets",
        {1: [currency(25), dna(3)], 3: [chest("Gold")], 10: [currency(75), dna(3)], 25: [skip("H24"), vip_xp(300)]},
        ("Rising Tide", "Marée montante", "Steigende Flut", "満ち潮", "밀물"),
        ("Ascend {} times", "Accomplis {} ascensions", "Steige {}-mal auf", "{}回転生する", "{}번 환생하기"),
        ("Ascend for the first time", "Accomplis ta première ascension", "Steige zum ersten Mal auf", "初めて転生する",
         "처음으로 환생하기"),
    ),
    Chain(
        "Permacoin", "Stats_TotalPermacoin",
        {100: [currency(20)], 2500: [currency(60)], 50000: [currency(150), dna(5)]},
        ("Sunken Treasure", "Trésor englouti", "Versunkener Schatz", "海底の財宝", "해저의 보물"),
        ("Earn {} [p] in all", "Gagne {} [p] au total", "Verdiene insgesamt {} [p]", "[p]を累計{}獲得する", "[p] 누적 {} 획득하기"),
    ),
    Chain(
        "Upgrades", "UpgradeCount",
        {5: [currency(15)], 25: [currency(40), dna(1)], 75: [currency(100), dna(3)]},
        ("Stargazer", "Tête dans les étoiles", "Sternengucker", "星を見る者", "별을 보는 자"),
        ("Buy {} permanent upgrades", "Achète {} améliorations permanentes", "Kaufe {} dauerhafte Verbesserungen",
         "永続アップグレードを{}回購入する", "영구 업그레이드 {}번 구매하기"),
    ),
    Chain(
        "Mastery", "UpgradeMaxCount",
        {1: [chest("Gold"), vip_xp(100)]},
        ("Constellation", "Constellation", "Sternbild", "星座の完成", "별자리 완성"),
        ("Max out a permanent upgrade", "Pousse une amélioration permanente au maximum",
         "Baue eine dauerhafte Verbesserung voll aus", "永続アップグレードを最大にする", "영구 업그레이드 하나를 최고 레벨로 올리기"),
    ),
    Chain(
        "Chests", "Stats_TotalChests",
        {1: [currency(5)], 10: [currency(25)], 50: [chest("Gold", 2)]},
        ("Beachcomber", "Écumeur de plages", "Strandgut", "宝探し", "보물 사냥꾼"),
        ("Open {} chests", "Ouvre {} coffres", "Öffne {} Truhen", "宝箱を{}個開ける", "상자 {}개 열기"),
        ("Open a chest", "Ouvre un coffre", "Öffne eine Truhe", "宝箱を開ける", "상자 열기"),
    ),
    Chain(
        "GoldChests", "Stats_TotalGoldChests",
        {1: [currency(20)], 10: [currency(80), vip_xp(200)]},
        ("All That Glitters", "Tout ce qui brille", "Alles, was glänzt", "黄金の輝き", "황금빛 행운"),
        ("Open {} gold chests", "Ouvre {} coffres d’or", "Öffne {} Goldtruhen", "金の宝箱を{}個開ける", "황금 상자 {}개 열기"),
        ("Open a gold chest", "Ouvre un coffre d’or", "Öffne eine Goldtruhe", "金の宝箱を開ける", "황금 상자 열기"),
    ),
    Chain(
        "Stars", "Stats_TotalRandomClickables",
        {1: [currency(10)], 10: [currency(30)], 50: [currency(75), dna(2)]},
        ("Make a Wish", "Fais un vœu", "Wünsch dir was", "星に願いを", "소원을 빌어요"),
        ("Catch {} shooting stars", "Attrape {} étoiles filantes", "Fange {} Sternschnuppen", "流れ星を{}個つかまえる",
         "별똥별 {}개 잡기"),
        ("Catch a shooting star", "Attrape une étoile filante", "Fange eine Sternschnuppe", "流れ星をつかまえる", "별똥별 잡기"),
    ),
    Chain(
        "TimeSkips", "Stats_TotalTimeSkips",
        {1: [currency(5)], 10: [currency(25)], 50: [skip("H24")]},
        ("Swift Current", "Courant rapide", "Schnelle Strömung", "時の潮流", "시간의 해류"),
        ("Skip time {} times", "Fais {} sauts temporels", "Mache {} Zeitsprünge", "タイムスキップを{}回使う",
         "시간 도약 {}번 사용하기"),
        ("Skip time once", "Fais un saut temporel", "Mache einen Zeitsprung", "タイムスキップを使う", "시간 도약 사용하기"),
    ),
    Chain(
        "Boosts", "Stats_TotalBoosts",
        {1: [currency(5)], 10: [currency(25)], 100: [currency(75), vip_xp(200)]},
        ("Upwelling", "Eaux vives", "Auftrieb", "湧き上がる力", "솟구치는 힘"),
        ("Start {} boosts", "Active {} boosts", "Starte {} Boosts", "ブーストを{}回使う", "부스트 {}번 사용하기"),
        ("Start a boost", "Active un boost", "Starte einen Boost", "ブーストを使う", "부스트 사용하기"),
    ),
    Chain(
        "Dna", "Stats_TotalSeasoncoin",
        {10: [currency(20)], 40: [currency(50)], 150: [currency(150), vip_xp(500)]},
        ("Double Helix", "Double hélice", "Doppelhelix", "二重らせん", "이중 나선"),
        ("Collect {} DNA", "Collecte {} ADN", "Sammle {} DNA", "DNAを{}個集める", "DNA {}개 모으기"),
    ),
    Chain(
        "Vip", "VIPLevel",
        {1: [currency(15)], 5: [chest("Gold", 3)]},
        ("Guest of Honour", "Invité d’honneur", "Ehrengast", "海の賓客", "바다의 귀빈"),
        ("Reach VIP level {}", "Atteins le niveau VIP {}", "Erreiche VIP-Stufe {}", "VIPレベル{}に到達する", "VIP 레벨 {} 달성하기"),
    ),
    Chain(
        "Halloween", "EventCreatureCount",
        {5: [currency(31)], 15: [currency(100), dna(3)]},
        ("Haunted Waters", "Eaux hantées", "Spukgewässer", "おばけの海", "유령의 바다"),
        ("Discover {} Halloween creatures", "Découvre {} créatures d’Halloween", "Entdecke {} Halloween-Kreaturen",
         "ハロウィンの生き物を{}種発見する", "핼러윈 생물 {}종 발견하기"),
    ),
)

# Energy targets as the energy counter writes them.
ENERGY_TEXTS = {1e3: "1 K", 1e6: "1 M", 1e12: "1 T", 1e21: "1 Sx", 1e33: "1 Dc", 1e51: "1 AF"}


def each():
    """Yields (chain, rank from 1, target, key)."""
    for chain in CHAINS:
        for rank, target in enumerate(chain.steps, start=1):
            yield chain, rank, target, f"{chain.key}{rank}"


def achievements():
    return {
        "m_Achievements": [
            {
                "m_Id": achievement_id,
                "m_KeyPlaystore": f"tidelorn.{key.lower()}",
                "m_KeyGamecenter": f"tidelorn.{key.lower()}",
                "m_ParentId": str(achievement_id - 1) if rank > 1 else "",
                "m_Xp": 10 * rank,
                "m_IsIncremental": target > 1,
                "m_Name": f"Achievements/{key}_Name",
                "m_Description": f"Achievements/{key}_Description",
                "m_Conditions": [at_least(chain.condition, target)],
                "m_Rewards": chain.steps[target],
            }
            for achievement_id, (chain, rank, target, key) in enumerate(each(), start=1)
        ]
    }


def strings():
    table = {}
    for chain, rank, target, key in each():
        numeral = f" {NUMERALS[rank - 1]}" if len(chain.steps) > 1 else ""
        amount = ENERGY_TEXTS[target] if chain.key == "Energy" else target
        goals = chain.once if target == 1 and chain.once else chain.goal
        table[f"{key}_Name"] = {code: name + numeral for code, name in zip(LANGUAGES, chain.name)}
        table[f"{key}_Description"] = {code: goal.format(amount) for code, goal in zip(LANGUAGES, goals)}
    return table
