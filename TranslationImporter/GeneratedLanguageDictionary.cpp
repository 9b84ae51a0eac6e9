/*
 * Holds the shipped translations as plain data, in the layout that
 * GeneratedDictionarySource::Build writes. GameLanguage points each new run at this table and, at
 * the first lookup in a language other than English, copies its entries over the built-in
 * defaults, replacing those with the same key. Build works from the import tool's terms alone, so
 * a text edited here by hand is not carried into newly generated source; a lasting change belongs
 * in the terms.
 */
#include <string>
#include <map>
#include "TranslationImporter/GeneratedLanguageDictionary.h"
#include "Engine/Services/DeviceLanguage.h"


namespace GeneratedLanguageDictionary
{

	// Each key is the English text that callers pass to LocalizedText, so rewording it on one side
	// only makes the lookup miss and show English. Punctuation and spaces count, but letter case
	// does not: "GO" and "GO!" are separate entries, and "Your rank: {0}   Best: {1}" needs its
	// three spaces. Markers such as {0} must survive in the translations, because the caller fills
	// them in after the lookup. Entries list eleven languages from Spanish to Russian and no
	// English, which is returned before the table is consulted. The \n in the Italian "Loading"
	// text is a real line break.
	const TextTable GeneratedLcalizedTexts =
	{

		{ "START", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "EMPEZAR" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "开始" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "開始" }, 
				{ zk::DeviceLanguage::French, "COMMENCER" }, 
				{ zk::DeviceLanguage::Japanese, "開始" }, 
				{ zk::DeviceLanguage::German, "STARTEN" }, 
				{ zk::DeviceLanguage::Dutch, "STARTEN" }, 
				{ zk::DeviceLanguage::Portuguese, "INICIAR" }, 
				{ zk::DeviceLanguage::Italian, "INIZIA" }, 
				{ zk::DeviceLanguage::Korean, "시작" }, 
				{ zk::DeviceLanguage::Russian, "НАЧАТЬ" }, 
			}
		},


		{ "READY", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "LISTOS" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "准备" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "準備" }, 
				{ zk::DeviceLanguage::French, "PRÊT" }, 
				{ zk::DeviceLanguage::Japanese, "レディー" }, 
				{ zk::DeviceLanguage::German, "BEREIT?" }, 
				{ zk::DeviceLanguage::Dutch, "KLAAR" }, 
				{ zk::DeviceLanguage::Portuguese, "PRONTO" }, 
				{ zk::DeviceLanguage::Italian, "PRONTI" }, 
				{ zk::DeviceLanguage::Korean, "준비" }, 
				{ zk::DeviceLanguage::Russian, "ВНИМАНИЕ" }, 
			}
		},


		{ "GO!", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "¡YA!" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "开始！" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "開始！" }, 
				{ zk::DeviceLanguage::French, "GO !" }, 
				{ zk::DeviceLanguage::Japanese, "ゴー！" }, 
				{ zk::DeviceLanguage::German, "LOS!" }, 
				{ zk::DeviceLanguage::Dutch, "GAAN!" }, 
				{ zk::DeviceLanguage::Portuguese, "VÁ!" }, 
				{ zk::DeviceLanguage::Italian, "VIA!" }, 
				{ zk::DeviceLanguage::Korean, "시작!" }, 
				{ zk::DeviceLanguage::Russian, "МАРШ!" }, 
			}
		},


		{ "MENU", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "MENÚ" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "菜单" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "選單" }, 
				{ zk::DeviceLanguage::French, "MENU" }, 
				{ zk::DeviceLanguage::Japanese, "メニュー" }, 
				{ zk::DeviceLanguage::German, "MENÜ" }, 
				{ zk::DeviceLanguage::Dutch, "MENU" }, 
				{ zk::DeviceLanguage::Portuguese, "MENU" }, 
				{ zk::DeviceLanguage::Italian, "MENU" }, 
				{ zk::DeviceLanguage::Korean, "메뉴" }, 
				{ zk::DeviceLanguage::Russian, "МЕНЮ" }, 
			}
		},


		{ "CONTINUE", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "CONTINUAR" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "继续" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "繼續" }, 
				{ zk::DeviceLanguage::French, "CONTINUER" }, 
				{ zk::DeviceLanguage::Japanese, "コンティニュー" }, 
				{ zk::DeviceLanguage::German, "WEITERSPIELEN" }, 
				{ zk::DeviceLanguage::Dutch, "DOORGAAN" }, 
				{ zk::DeviceLanguage::Portuguese, "CONTINUAR" }, 
				{ zk::DeviceLanguage::Italian, "CONTINUA" }, 
				{ zk::DeviceLanguage::Korean, "계속하기" }, 
				{ zk::DeviceLanguage::Russian, "ПРОДОЛЖИТЬ" }, 
			}
		},


		{ "SETTINGS", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "AJUSTES" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "设置" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "設定" }, 
				{ zk::DeviceLanguage::French, "PARAMÈTRES" }, 
				{ zk::DeviceLanguage::Japanese, "設定" }, 
				{ zk::DeviceLanguage::German, "EINSTELLUNGEN" }, 
				{ zk::DeviceLanguage::Dutch, "INSTELLINGEN" }, 
				{ zk::DeviceLanguage::Portuguese, "CONFIGURAÇÕES" }, 
				{ zk::DeviceLanguage::Italian, "IMPOSTAZIONI" }, 
				{ zk::DeviceLanguage::Korean, "설정" }, 
				{ zk::DeviceLanguage::Russian, "НАСТРОЙКИ" }, 
			}
		},


		{ "PAUSE", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "PAUSA" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "暂停" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "暫停" }, 
				{ zk::DeviceLanguage::French, "PAUSE" }, 
				{ zk::DeviceLanguage::Japanese, "ポーズ" }, 
				{ zk::DeviceLanguage::German, "PAUSE" }, 
				{ zk::DeviceLanguage::Dutch, "PAUZE" }, 
				{ zk::DeviceLanguage::Portuguese, "PAUSA" }, 
				{ zk::DeviceLanguage::Italian, "PAUSA" }, 
				{ zk::DeviceLanguage::Korean, "일시 정지" }, 
				{ zk::DeviceLanguage::Russian, "ПАУЗА" }, 
			}
		},


		{ "PAUSED", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "EN PAUSA" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "已暂停" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "已暫停" }, 
				{ zk::DeviceLanguage::French, "EN PAUSE" }, 
				{ zk::DeviceLanguage::Japanese, "一時停止中" }, 
				{ zk::DeviceLanguage::German, "PAUSIERT" }, 
				{ zk::DeviceLanguage::Dutch, "GEPAUZEERD" }, 
				{ zk::DeviceLanguage::Portuguese, "PAUSADO" }, 
				{ zk::DeviceLanguage::Italian, "IN PAUSA" }, 
				{ zk::DeviceLanguage::Korean, "일시 정지됨" }, 
				{ zk::DeviceLanguage::Russian, "НА ПАУЗЕ" }, 
			}
		},


		{ "Click or tap to resume", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "Haz clic o toca para continuar" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "点击或轻触以继续" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "點擊或輕觸以繼續" }, 
				{ zk::DeviceLanguage::French, "Cliquez ou touchez pour reprendre" }, 
				{ zk::DeviceLanguage::Japanese, "クリックまたはタップで再開" }, 
				{ zk::DeviceLanguage::German, "Klicke oder tippe, um fortzufahren" }, 
				{ zk::DeviceLanguage::Dutch, "Klik of tik om verder te gaan" }, 
				{ zk::DeviceLanguage::Portuguese, "Clique ou toque para continuar" }, 
				{ zk::DeviceLanguage::Italian, "Fai clic o tocca per riprendere" }, 
				{ zk::DeviceLanguage::Korean, "클릭하거나 탭하여 계속하세요" }, 
				{ zk::DeviceLanguage::Russian, "Нажмите, чтобы продолжить" }, 
			}
		},


		{ "RESUME", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "REANUDAR" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "继续游戏" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "繼續遊戲" }, 
				{ zk::DeviceLanguage::French, "REPRENDRE" }, 
				{ zk::DeviceLanguage::Japanese, "再開" }, 
				{ zk::DeviceLanguage::German, "FORTSETZEN" }, 
				{ zk::DeviceLanguage::Dutch, "HERVATTEN" }, 
				{ zk::DeviceLanguage::Portuguese, "RETOMAR" }, 
				{ zk::DeviceLanguage::Italian, "RIPRENDI" }, 
				{ zk::DeviceLanguage::Korean, "재개" }, 
				{ zk::DeviceLanguage::Russian, "ПРОДОЛЖИТЬ" }, 
			}
		},


		{ "RETRY", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "REINTENTAR" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "重试" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "重試" }, 
				{ zk::DeviceLanguage::French, "RÉESSAYER" }, 
				{ zk::DeviceLanguage::Japanese, "リトライ" }, 
				{ zk::DeviceLanguage::German, "WIEDERHOLEN" }, 
				{ zk::DeviceLanguage::Dutch, "OPNIEUW" }, 
				{ zk::DeviceLanguage::Portuguese, "TENTAR NOVAMENTE" }, 
				{ zk::DeviceLanguage::Italian, "RIPROVA" }, 
				{ zk::DeviceLanguage::Korean, "재시도" }, 
				{ zk::DeviceLanguage::Russian, "ПОВТОРИТЬ" }, 
			}
		},


		{ "GAME OVER", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "FIN DEL JUEGO" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "游戏结束" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "遊戲結束" }, 
				{ zk::DeviceLanguage::French, "PARTIE TERMINÉE" }, 
				{ zk::DeviceLanguage::Japanese, "ゲームオーバー" }, 
				{ zk::DeviceLanguage::German, "SPIEL VORBEI" }, 
				{ zk::DeviceLanguage::Dutch, "SPEL VOORBIJ" }, 
				{ zk::DeviceLanguage::Portuguese, "FIM DE JOGO" }, 
				{ zk::DeviceLanguage::Italian, "FINE PARTITA" }, 
				{ zk::DeviceLanguage::Korean, "게임 오버" }, 
				{ zk::DeviceLanguage::Russian, "ИГРА ОКОНЧЕНА" }, 
			}
		},


		{ "Level", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "Nivel" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "关卡" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "關卡" }, 
				{ zk::DeviceLanguage::French, "Niveau" }, 
				{ zk::DeviceLanguage::Japanese, "レベル" }, 
				{ zk::DeviceLanguage::German, "Level" }, 
				{ zk::DeviceLanguage::Dutch, "Level" }, 
				{ zk::DeviceLanguage::Portuguese, "Nível" }, 
				{ zk::DeviceLanguage::Italian, "Livello" }, 
				{ zk::DeviceLanguage::Korean, "레벨" }, 
				{ zk::DeviceLanguage::Russian, "Уровень" }, 
			}
		},


		{ "FROM LEVEL {0}", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "A partir del nivel {0}" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "从第{0}关开始" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "從第{0}關開始" }, 
				{ zk::DeviceLanguage::French, "À PARTIR DU NIVEAU {0}" }, 
				{ zk::DeviceLanguage::Japanese, "レベル{0}から" }, 
				{ zk::DeviceLanguage::German, "AB LEVEL {0}" }, 
				{ zk::DeviceLanguage::Dutch, "Vanaf level {0}" }, 
				{ zk::DeviceLanguage::Portuguese, "A PARTIR DO NÍVEL {0}" }, 
				{ zk::DeviceLanguage::Italian, "DAL LIVELLO {0}" }, 
				{ zk::DeviceLanguage::Korean, "레벨 {0}부터" }, 
				{ zk::DeviceLanguage::Russian, "С УРОВНЯ {0}" }, 
			}
		},


		{ "SCORE: {0}", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "{0}" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "{0}" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "{0}" }, 
				{ zk::DeviceLanguage::French, "{0}" }, 
				{ zk::DeviceLanguage::Japanese, "{0}" }, 
				{ zk::DeviceLanguage::German, "{0}" }, 
				{ zk::DeviceLanguage::Dutch, "SCORE: {0}" }, 
				{ zk::DeviceLanguage::Portuguese, "{0}" }, 
				{ zk::DeviceLanguage::Italian, "{0}" }, 
				{ zk::DeviceLanguage::Korean, "{0}" }, 
				{ zk::DeviceLanguage::Russian, "{0}" }, 
			}
		},


		{ "GO", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "¡VE!" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "开始！" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "開始！" }, 
				{ zk::DeviceLanguage::French, "ALLER !" }, 
				{ zk::DeviceLanguage::Japanese, "ゴー！" }, 
				{ zk::DeviceLanguage::German, "LOS!" }, 
				{ zk::DeviceLanguage::Dutch, "GAAN" }, 
				{ zk::DeviceLanguage::Portuguese, "VÁ!" }, 
				{ zk::DeviceLanguage::Italian, "VIA!" }, 
				{ zk::DeviceLanguage::Korean, "시작!" }, 
				{ zk::DeviceLanguage::Russian, "МАРШ!" }, 
			}
		},


		{ "Warning", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "Advertencia" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "警告" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "警告" }, 
				{ zk::DeviceLanguage::French, "Attention" }, 
				{ zk::DeviceLanguage::Japanese, "警告" }, 
				{ zk::DeviceLanguage::German, "Warnung" }, 
				{ zk::DeviceLanguage::Dutch, "Waarschuwing" }, 
				{ zk::DeviceLanguage::Portuguese, "Aviso" }, 
				{ zk::DeviceLanguage::Italian, "Attenzione" }, 
				{ zk::DeviceLanguage::Korean, "경고" }, 
				{ zk::DeviceLanguage::Russian, "Предупреждение" }, 
			}
		},


		{ "CONTINUE?", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "¿CONTINUAR?" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "继续？" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "繼續？" }, 
				{ zk::DeviceLanguage::French, "CONTINUER ?" }, 
				{ zk::DeviceLanguage::Japanese, "コンティニュー？" }, 
				{ zk::DeviceLanguage::German, "WEITERSPIELEN?" }, 
				{ zk::DeviceLanguage::Dutch, "DOORGAAN?" }, 
				{ zk::DeviceLanguage::Portuguese, "CONTINUAR?" }, 
				{ zk::DeviceLanguage::Italian, "CONTINUARE?" }, 
				{ zk::DeviceLanguage::Korean, "계속할까요?" }, 
				{ zk::DeviceLanguage::Russian, "ПРОДОЛЖИТЬ?" }, 
			}
		},


		{ "CHECKPOINTS", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "PUNTOS DE CONTROL" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "检查点" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "檢查點" }, 
				{ zk::DeviceLanguage::French, "POINTS DE CONTRÔLE" }, 
				{ zk::DeviceLanguage::Japanese, "チェックポイント" }, 
				{ zk::DeviceLanguage::German, "KONTROLLPUNKTE" }, 
				{ zk::DeviceLanguage::Dutch, "CONTROLEPUNTEN" }, 
				{ zk::DeviceLanguage::Portuguese, "PONTOS DE CONTROLE" }, 
				{ zk::DeviceLanguage::Italian, "PUNTI DI CONTROLLO" }, 
				{ zk::DeviceLanguage::Korean, "체크포인트" }, 
				{ zk::DeviceLanguage::Russian, "КОНТРОЛЬНЫЕ ТОЧКИ" }, 
			}
		},


		{ "GET IT", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "OBTENER" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "领取" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "領取" }, 
				{ zk::DeviceLanguage::French, "OBTENIR" }, 
				{ zk::DeviceLanguage::Japanese, "受け取る" }, 
				{ zk::DeviceLanguage::German, "HOLEN" }, 
				{ zk::DeviceLanguage::Dutch, "OPHALEN" }, 
				{ zk::DeviceLanguage::Portuguese, "OBTER" }, 
				{ zk::DeviceLanguage::Italian, "OTTIENI" }, 
				{ zk::DeviceLanguage::Korean, "받기" }, 
				{ zk::DeviceLanguage::Russian, "ПОЛУЧИТЬ" }, 
			}
		},


		{ "BACK", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "VOLVER" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "返回" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "返回" }, 
				{ zk::DeviceLanguage::French, "RETOUR" }, 
				{ zk::DeviceLanguage::Japanese, "戻る" }, 
				{ zk::DeviceLanguage::German, "ZURÜCK" }, 
				{ zk::DeviceLanguage::Dutch, "TERUG" }, 
				{ zk::DeviceLanguage::Portuguese, "VOLTAR" }, 
				{ zk::DeviceLanguage::Italian, "INDIETRO" }, 
				{ zk::DeviceLanguage::Korean, "뒤로" }, 
				{ zk::DeviceLanguage::Russian, "НАЗАД" }, 
			}
		},


		{ "SHARE", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "COMPARTIR" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "分享" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "分享" }, 
				{ zk::DeviceLanguage::French, "PARTAGER" }, 
				{ zk::DeviceLanguage::Japanese, "シェア" }, 
				{ zk::DeviceLanguage::German, "TEILEN" }, 
				{ zk::DeviceLanguage::Dutch, "DELEN" }, 
				{ zk::DeviceLanguage::Portuguese, "COMPARTILHAR" }, 
				{ zk::DeviceLanguage::Italian, "CONDIVIDI" }, 
				{ zk::DeviceLanguage::Korean, "공유" }, 
				{ zk::DeviceLanguage::Russian, "ПОДЕЛИТЬСЯ" }, 
			}
		},


		{ "Loading", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "CARGANDO" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "加载中" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "載入中" }, 
				{ zk::DeviceLanguage::French, "CHARGEMENT" }, 
				{ zk::DeviceLanguage::Japanese, "読み込み中" }, 
				{ zk::DeviceLanguage::German, "LADEN" }, 
				{ zk::DeviceLanguage::Dutch, "Bezig met laden" }, 
				{ zk::DeviceLanguage::Portuguese, "CARREGANDO" }, 
				{ zk::DeviceLanguage::Italian, "IN\nCARICAMENTO" }, 
				{ zk::DeviceLanguage::Korean, "로딩하는 중" }, 
				{ zk::DeviceLanguage::Russian, "ИДЕТ ЗАГРУЗКА" }, 
			}
		},


		{ "COMPLETED", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "COMPLETADO" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "已完成" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "已完成" }, 
				{ zk::DeviceLanguage::French, "TERMINÉ" }, 
				{ zk::DeviceLanguage::Japanese, "完了" }, 
				{ zk::DeviceLanguage::German, "ABGESCHLOSSEN" }, 
				{ zk::DeviceLanguage::Dutch, "VOLTOOID" }, 
				{ zk::DeviceLanguage::Portuguese, "CONCLUÍDO" }, 
				{ zk::DeviceLanguage::Italian, "COMPLETATO" }, 
				{ zk::DeviceLanguage::Korean, "완료" }, 
				{ zk::DeviceLanguage::Russian, "ЗАВЕРШЕНО" }, 
			}
		},


		{ "RATE US", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "VALÓRANOS" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "给我们评分" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "為我們評分" }, 
				{ zk::DeviceLanguage::French, "NOTEZ-NOUS" }, 
				{ zk::DeviceLanguage::Japanese, "評価する" }, 
				{ zk::DeviceLanguage::German, "BEWERTEN SIE UNS" }, 
				{ zk::DeviceLanguage::Dutch, "BEOORDEEL ONS" }, 
				{ zk::DeviceLanguage::Portuguese, "AVALIE-NOS" }, 
				{ zk::DeviceLanguage::Italian, "VALUTACI" }, 
				{ zk::DeviceLanguage::Korean, "평가하기" }, 
				{ zk::DeviceLanguage::Russian, "ОЦЕНИТЕ НАС" }, 
			}
		},


		{ "Moves", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "Movimientos" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "步数" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "步數" }, 
				{ zk::DeviceLanguage::French, "Coups" }, 
				{ zk::DeviceLanguage::Japanese, "手数" }, 
				{ zk::DeviceLanguage::German, "Züge" }, 
				{ zk::DeviceLanguage::Dutch, "Zetten" }, 
				{ zk::DeviceLanguage::Portuguese, "Jogadas" }, 
				{ zk::DeviceLanguage::Italian, "Mosse" }, 
				{ zk::DeviceLanguage::Korean, "이동 횟수" }, 
				{ zk::DeviceLanguage::Russian, "Ходы" }, 
			}
		},


		{ "LEVEL CLEARED!", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "¡NIVEL SUPERADO!" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "关卡完成！" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "關卡完成！" }, 
				{ zk::DeviceLanguage::French, "NIVEAU TERMINÉ !" }, 
				{ zk::DeviceLanguage::Japanese, "レベルクリア！" }, 
				{ zk::DeviceLanguage::German, "LEVEL GESCHAFFT!" }, 
				{ zk::DeviceLanguage::Dutch, "LEVEL VOLTOOID!" }, 
				{ zk::DeviceLanguage::Portuguese, "NÍVEL CONCLUÍDO!" }, 
				{ zk::DeviceLanguage::Italian, "LIVELLO SUPERATO!" }, 
				{ zk::DeviceLanguage::Korean, "레벨 클리어!" }, 
				{ zk::DeviceLanguage::Russian, "УРОВЕНЬ ПРОЙДЕН!" }, 
			}
		},


		{ "NEXT", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "SIGUIENTE" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "下一关" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "下一關" }, 
				{ zk::DeviceLanguage::French, "SUIVANT" }, 
				{ zk::DeviceLanguage::Japanese, "次へ" }, 
				{ zk::DeviceLanguage::German, "WEITER" }, 
				{ zk::DeviceLanguage::Dutch, "VOLGENDE" }, 
				{ zk::DeviceLanguage::Portuguese, "PRÓXIMO" }, 
				{ zk::DeviceLanguage::Italian, "AVANTI" }, 
				{ zk::DeviceLanguage::Korean, "다음" }, 
				{ zk::DeviceLanguage::Russian, "ДАЛЕЕ" }, 
			}
		},


		{ "REPLAY", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "VOLVER A JUGAR" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "再玩一次" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "再玩一次" }, 
				{ zk::DeviceLanguage::French, "REJOUER" }, 
				{ zk::DeviceLanguage::Japanese, "もう一度プレイ" }, 
				{ zk::DeviceLanguage::German, "NOCHMAL SPIELEN" }, 
				{ zk::DeviceLanguage::Dutch, "OPNIEUW SPELEN" }, 
				{ zk::DeviceLanguage::Portuguese, "JOGAR DE NOVO" }, 
				{ zk::DeviceLanguage::Italian, "RIGIOCA" }, 
				{ zk::DeviceLanguage::Korean, "다시 하기" }, 
				{ zk::DeviceLanguage::Russian, "ИГРАТЬ СНОВА" }, 
			}
		},


		{ "HINTS", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "PISTAS" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "提示" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "提示" }, 
				{ zk::DeviceLanguage::French, "ASTUCES" }, 
				{ zk::DeviceLanguage::Japanese, "ヒント" }, 
				{ zk::DeviceLanguage::German, "TIPPS" }, 
				{ zk::DeviceLanguage::Dutch, "TIPS" }, 
				{ zk::DeviceLanguage::Portuguese, "DICAS" }, 
				{ zk::DeviceLanguage::Italian, "SUGGERIMENTI" }, 
				{ zk::DeviceLanguage::Korean, "힌트" }, 
				{ zk::DeviceLanguage::Russian, "ПОДСКАЗКИ" }, 
			}
		},


		{ "CONGRATULATION", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "FELICIDADES" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "恭喜" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "恭喜" }, 
				{ zk::DeviceLanguage::French, "FÉLICITATIONS" }, 
				{ zk::DeviceLanguage::Japanese, "おめでとう" }, 
				{ zk::DeviceLanguage::German, "GLÜCKWUNSCH" }, 
				{ zk::DeviceLanguage::Dutch, "GEFELICITEERD" }, 
				{ zk::DeviceLanguage::Portuguese, "PARABÉNS" }, 
				{ zk::DeviceLanguage::Italian, "CONGRATULAZIONI" }, 
				{ zk::DeviceLanguage::Korean, "축하합니다" }, 
				{ zk::DeviceLanguage::Russian, "ПОЗДРАВЛЯЕМ" }, 
			}
		},


		{ "LOCKED", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "BLOQUEADO" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "未解锁" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "未解鎖" }, 
				{ zk::DeviceLanguage::French, "VERROUILLÉ" }, 
				{ zk::DeviceLanguage::Japanese, "ロック中" }, 
				{ zk::DeviceLanguage::German, "GESPERRT" }, 
				{ zk::DeviceLanguage::Dutch, "VERGRENDELD" }, 
				{ zk::DeviceLanguage::Portuguese, "BLOQUEADO" }, 
				{ zk::DeviceLanguage::Italian, "BLOCCATO" }, 
				{ zk::DeviceLanguage::Korean, "잠김" }, 
				{ zk::DeviceLanguage::Russian, "ЗАБЛОКИРОВАНО" }, 
			}
		},


		{ "TRY AGAIN", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "INTÉNTALO DE NUEVO" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "再试一次" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "再試一次" }, 
				{ zk::DeviceLanguage::French, "ESSAYEZ ENCORE" }, 
				{ zk::DeviceLanguage::Japanese, "もう一度挑戦" }, 
				{ zk::DeviceLanguage::German, "NOCH EINMAL VERSUCHEN" }, 
				{ zk::DeviceLanguage::Dutch, "PROBEER HET OPNIEUW" }, 
				{ zk::DeviceLanguage::Portuguese, "TENTE DE NOVO" }, 
				{ zk::DeviceLanguage::Italian, "PROVA ANCORA" }, 
				{ zk::DeviceLanguage::Korean, "다시 도전" }, 
				{ zk::DeviceLanguage::Russian, "ПОПРОБУЙТЕ ЕЩЕ РАЗ" }, 
			}
		},


		{ "YOU WIN!", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "¡HAS GANADO!" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "你赢了！" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "你贏了！" }, 
				{ zk::DeviceLanguage::French, "VICTOIRE !" }, 
				{ zk::DeviceLanguage::Japanese, "勝利！" }, 
				{ zk::DeviceLanguage::German, "GEWONNEN!" }, 
				{ zk::DeviceLanguage::Dutch, "GEWONNEN!" }, 
				{ zk::DeviceLanguage::Portuguese, "VOCÊ VENCEU!" }, 
				{ zk::DeviceLanguage::Italian, "HAI VINTO!" }, 
				{ zk::DeviceLanguage::Korean, "승리!" }, 
				{ zk::DeviceLanguage::Russian, "ПОБЕДА!" }, 
			}
		},


		{ "Mission: Protect the Spaceships", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "Misión: Proteger las Naves Espaciales" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "使命：保护太空飞船" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "使命：保護太空飛船" }, 
				{ zk::DeviceLanguage::French, "Mission: Protéger les Vaisseaux" }, 
				{ zk::DeviceLanguage::Japanese, "ミッション：宇宙船を守ります" }, 
				{ zk::DeviceLanguage::German, "Mission: Schützen Sie die Raumschiffe" }, 
				{ zk::DeviceLanguage::Dutch, "Missie: Bescherm de ruimteschepen" }, 
				{ zk::DeviceLanguage::Portuguese, "Missão: Proteger as naves espaciais" }, 
				{ zk::DeviceLanguage::Italian, "Missione: Proteggere le astronavi" }, 
				{ zk::DeviceLanguage::Korean, "미션 : 우주선을 보호" }, 
				{ zk::DeviceLanguage::Russian, "Миссия: Защита звездолетов" }, 
			}
		},


		{ "Attempt remaining", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "Intentos restantes" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "剩余次数" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "剩餘次數" }, 
				{ zk::DeviceLanguage::French, "Essais restants" }, 
				{ zk::DeviceLanguage::Japanese, "残り回数" }, 
				{ zk::DeviceLanguage::German, "Verbleibende Versuche" }, 
				{ zk::DeviceLanguage::Dutch, "Resterende pogingen" }, 
				{ zk::DeviceLanguage::Portuguese, "Tentativas restantes" }, 
				{ zk::DeviceLanguage::Italian, "Tentativi rimasti" }, 
				{ zk::DeviceLanguage::Korean, "남은 기회" }, 
				{ zk::DeviceLanguage::Russian, "Осталось попыток" }, 
			}
		},


		{ "LANGUAGE", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "IDIOMA" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "语言" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "語言" }, 
				{ zk::DeviceLanguage::French, "LANGUE" }, 
				{ zk::DeviceLanguage::Japanese, "言語" }, 
				{ zk::DeviceLanguage::German, "SPRACHE" }, 
				{ zk::DeviceLanguage::Dutch, "TAAL" }, 
				{ zk::DeviceLanguage::Portuguese, "IDIOMA" }, 
				{ zk::DeviceLanguage::Italian, "LINGUA" }, 
				{ zk::DeviceLanguage::Korean, "언어" }, 
				{ zk::DeviceLanguage::Russian, "ЯЗЫК" }, 
			}
		},


		{ "KORVALE", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "KORVALE" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "科尔瓦勒" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "科爾瓦勒" }, 
				{ zk::DeviceLanguage::French, "KORVALE" }, 
				{ zk::DeviceLanguage::Japanese, "コルヴァーレ" }, 
				{ zk::DeviceLanguage::German, "KORVALE" }, 
				{ zk::DeviceLanguage::Dutch, "KORVALE" }, 
				{ zk::DeviceLanguage::Portuguese, "KORVALE" }, 
				{ zk::DeviceLanguage::Italian, "KORVALE" }, 
				{ zk::DeviceLanguage::Korean, "코르발레" }, 
				{ zk::DeviceLanguage::Russian, "КОРВАЛЕ" }, 
			}
		},


		{ "Shooting", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "Disparos" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "射击" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "射擊" }, 
				{ zk::DeviceLanguage::French, "Tir" }, 
				{ zk::DeviceLanguage::Japanese, "シューティング" }, 
				{ zk::DeviceLanguage::German, "Schießen" }, 
				{ zk::DeviceLanguage::Dutch, "Schieten" }, 
				{ zk::DeviceLanguage::Portuguese, "Tiro" }, 
				{ zk::DeviceLanguage::Italian, "Tiro" }, 
				{ zk::DeviceLanguage::Korean, "사격" }, 
				{ zk::DeviceLanguage::Russian, "Стрельба" }, 
			}
		},


		{ "Orbit", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "Órbita" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "轨道" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "軌道" }, 
				{ zk::DeviceLanguage::French, "Orbite" }, 
				{ zk::DeviceLanguage::Japanese, "軌道" }, 
				{ zk::DeviceLanguage::German, "Umlaufbahn" }, 
				{ zk::DeviceLanguage::Dutch, "Omloopbaan" }, 
				{ zk::DeviceLanguage::Portuguese, "Órbita" }, 
				{ zk::DeviceLanguage::Italian, "Orbita" }, 
				{ zk::DeviceLanguage::Korean, "궤도" }, 
				{ zk::DeviceLanguage::Russian, "Орбита" }, 
			}
		},


		{ "Lives remaining", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "Vidas restantes" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "剩余生命" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "剩餘生命" }, 
				{ zk::DeviceLanguage::French, "Vies restantes" }, 
				{ zk::DeviceLanguage::Japanese, "残りライフ" }, 
				{ zk::DeviceLanguage::German, "Verbleibende Leben" }, 
				{ zk::DeviceLanguage::Dutch, "Resterende levens" }, 
				{ zk::DeviceLanguage::Portuguese, "Vidas restantes" }, 
				{ zk::DeviceLanguage::Italian, "Vite rimaste" }, 
				{ zk::DeviceLanguage::Korean, "남은 목숨" }, 
				{ zk::DeviceLanguage::Russian, "Осталось жизней" }, 
			}
		},


		{ "Get more lives", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "Consigue más vidas" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "获取更多生命" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "獲取更多生命" }, 
				{ zk::DeviceLanguage::French, "Obtenez plus de vies" }, 
				{ zk::DeviceLanguage::Japanese, "ライフを増やす" }, 
				{ zk::DeviceLanguage::German, "Mehr Leben holen" }, 
				{ zk::DeviceLanguage::Dutch, "Meer levens krijgen" }, 
				{ zk::DeviceLanguage::Portuguese, "Ganhe mais vidas" }, 
				{ zk::DeviceLanguage::Italian, "Ottieni più vite" }, 
				{ zk::DeviceLanguage::Korean, "목숨 더 얻기" }, 
				{ zk::DeviceLanguage::Russian, "Получить больше жизней" }, 
			}
		},


		{ "Mission Completed", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "Misión completada" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "任务完成" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "任務完成" }, 
				{ zk::DeviceLanguage::French, "Mission accomplie" }, 
				{ zk::DeviceLanguage::Japanese, "ミッション完了" }, 
				{ zk::DeviceLanguage::German, "Mission erfüllt" }, 
				{ zk::DeviceLanguage::Dutch, "Missie voltooid" }, 
				{ zk::DeviceLanguage::Portuguese, "Missão cumprida" }, 
				{ zk::DeviceLanguage::Italian, "Missione compiuta" }, 
				{ zk::DeviceLanguage::Korean, "미션 완료" }, 
				{ zk::DeviceLanguage::Russian, "Миссия выполнена" }, 
			}
		},


		{ "Coming soon", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "Próximamente" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "敬请期待" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "敬請期待" }, 
				{ zk::DeviceLanguage::French, "Bientôt disponible" }, 
				{ zk::DeviceLanguage::Japanese, "近日公開" }, 
				{ zk::DeviceLanguage::German, "Demnächst verfügbar" }, 
				{ zk::DeviceLanguage::Dutch, "Binnenkort beschikbaar" }, 
				{ zk::DeviceLanguage::Portuguese, "Em breve" }, 
				{ zk::DeviceLanguage::Italian, "Prossimamente" }, 
				{ zk::DeviceLanguage::Korean, "출시 예정" }, 
				{ zk::DeviceLanguage::Russian, "Скоро" }, 
			}
		},


		{ "Zelvik", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "Zelvik" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "泽尔维克" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "澤爾維克" }, 
				{ zk::DeviceLanguage::French, "Zelvik" }, 
				{ zk::DeviceLanguage::Japanese, "ゼルヴィク" }, 
				{ zk::DeviceLanguage::German, "Zelvik" }, 
				{ zk::DeviceLanguage::Dutch, "Zelvik" }, 
				{ zk::DeviceLanguage::Portuguese, "Zelvik" }, 
				{ zk::DeviceLanguage::Italian, "Zelvik" }, 
				{ zk::DeviceLanguage::Korean, "젤빅" }, 
				{ zk::DeviceLanguage::Russian, "Зельвик" }, 
			}
		},


		{ "LEVEL 1", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "NIVEL 1" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "第1关" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "第1關" }, 
				{ zk::DeviceLanguage::French, "NIVEAU 1" }, 
				{ zk::DeviceLanguage::Japanese, "レベル1" }, 
				{ zk::DeviceLanguage::German, "LEVEL 1" }, 
				{ zk::DeviceLanguage::Dutch, "LEVEL 1" }, 
				{ zk::DeviceLanguage::Portuguese, "NÍVEL 1" }, 
				{ zk::DeviceLanguage::Italian, "LIVELLO 1" }, 
				{ zk::DeviceLanguage::Korean, "레벨 1" }, 
				{ zk::DeviceLanguage::Russian, "УРОВЕНЬ 1" }, 
			}
		},


		{ "LEVEL 2", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "NIVEL 2" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "第2关" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "第2關" }, 
				{ zk::DeviceLanguage::French, "NIVEAU 2" }, 
				{ zk::DeviceLanguage::Japanese, "レベル2" }, 
				{ zk::DeviceLanguage::German, "LEVEL 2" }, 
				{ zk::DeviceLanguage::Dutch, "LEVEL 2" }, 
				{ zk::DeviceLanguage::Portuguese, "NÍVEL 2" }, 
				{ zk::DeviceLanguage::Italian, "LIVELLO 2" }, 
				{ zk::DeviceLanguage::Korean, "레벨 2" }, 
				{ zk::DeviceLanguage::Russian, "УРОВЕНЬ 2" }, 
			}
		},


		{ "LEVEL 3", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "NIVEL 3" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "第3关" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "第3關" }, 
				{ zk::DeviceLanguage::French, "NIVEAU 3" }, 
				{ zk::DeviceLanguage::Japanese, "レベル3" }, 
				{ zk::DeviceLanguage::German, "LEVEL 3" }, 
				{ zk::DeviceLanguage::Dutch, "LEVEL 3" }, 
				{ zk::DeviceLanguage::Portuguese, "NÍVEL 3" }, 
				{ zk::DeviceLanguage::Italian, "LIVELLO 3" }, 
				{ zk::DeviceLanguage::Korean, "레벨 3" }, 
				{ zk::DeviceLanguage::Russian, "УРОВЕНЬ 3" }, 
			}
		},


		{ "LEVEL 4", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "NIVEL 4" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "第4关" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "第4關" }, 
				{ zk::DeviceLanguage::French, "NIVEAU 4" }, 
				{ zk::DeviceLanguage::Japanese, "レベル4" }, 
				{ zk::DeviceLanguage::German, "LEVEL 4" }, 
				{ zk::DeviceLanguage::Dutch, "LEVEL 4" }, 
				{ zk::DeviceLanguage::Portuguese, "NÍVEL 4" }, 
				{ zk::DeviceLanguage::Italian, "LIVELLO 4" }, 
				{ zk::DeviceLanguage::Korean, "레벨 4" }, 
				{ zk::DeviceLanguage::Russian, "УРОВЕНЬ 4" }, 
			}
		},


		{ "LEVEL 5", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "NIVEL 5" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "第5关" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "第5關" }, 
				{ zk::DeviceLanguage::French, "NIVEAU 5" }, 
				{ zk::DeviceLanguage::Japanese, "レベル5" }, 
				{ zk::DeviceLanguage::German, "LEVEL 5" }, 
				{ zk::DeviceLanguage::Dutch, "LEVEL 5" }, 
				{ zk::DeviceLanguage::Portuguese, "NÍVEL 5" }, 
				{ zk::DeviceLanguage::Italian, "LIVELLO 5" }, 
				{ zk::DeviceLanguage::Korean, "레벨 5" }, 
				{ zk::DeviceLanguage::Russian, "УРОВЕНЬ 5" }, 
			}
		},


		{ "LEVEL 6", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "NIVEL 6" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "第6关" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "第6關" }, 
				{ zk::DeviceLanguage::French, "NIVEAU 6" }, 
				{ zk::DeviceLanguage::Japanese, "レベル6" }, 
				{ zk::DeviceLanguage::German, "LEVEL 6" }, 
				{ zk::DeviceLanguage::Dutch, "LEVEL 6" }, 
				{ zk::DeviceLanguage::Portuguese, "NÍVEL 6" }, 
				{ zk::DeviceLanguage::Italian, "LIVELLO 6" }, 
				{ zk::DeviceLanguage::Korean, "레벨 6" }, 
				{ zk::DeviceLanguage::Russian, "УРОВЕНЬ 6" }, 
			}
		},


		{ "LEVEL 7", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "NIVEL 7" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "第7关" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "第7關" }, 
				{ zk::DeviceLanguage::French, "NIVEAU 7" }, 
				{ zk::DeviceLanguage::Japanese, "レベル7" }, 
				{ zk::DeviceLanguage::German, "LEVEL 7" }, 
				{ zk::DeviceLanguage::Dutch, "LEVEL 7" }, 
				{ zk::DeviceLanguage::Portuguese, "NÍVEL 7" }, 
				{ zk::DeviceLanguage::Italian, "LIVELLO 7" }, 
				{ zk::DeviceLanguage::Korean, "레벨 7" }, 
				{ zk::DeviceLanguage::Russian, "УРОВЕНЬ 7" }, 
			}
		},


		{ "LEVEL 8", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "NIVEL 8" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "第8关" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "第8關" }, 
				{ zk::DeviceLanguage::French, "NIVEAU 8" }, 
				{ zk::DeviceLanguage::Japanese, "レベル8" }, 
				{ zk::DeviceLanguage::German, "LEVEL 8" }, 
				{ zk::DeviceLanguage::Dutch, "LEVEL 8" }, 
				{ zk::DeviceLanguage::Portuguese, "NÍVEL 8" }, 
				{ zk::DeviceLanguage::Italian, "LIVELLO 8" }, 
				{ zk::DeviceLanguage::Korean, "레벨 8" }, 
				{ zk::DeviceLanguage::Russian, "УРОВЕНЬ 8" }, 
			}
		},


		{ "LEVEL 9", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "NIVEL 9" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "第9关" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "第9關" }, 
				{ zk::DeviceLanguage::French, "NIVEAU 9" }, 
				{ zk::DeviceLanguage::Japanese, "レベル9" }, 
				{ zk::DeviceLanguage::German, "LEVEL 9" }, 
				{ zk::DeviceLanguage::Dutch, "LEVEL 9" }, 
				{ zk::DeviceLanguage::Portuguese, "NÍVEL 9" }, 
				{ zk::DeviceLanguage::Italian, "LIVELLO 9" }, 
				{ zk::DeviceLanguage::Korean, "레벨 9" }, 
				{ zk::DeviceLanguage::Russian, "УРОВЕНЬ 9" }, 
			}
		},


		{ "LEVEL 10", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "NIVEL 10" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "第10关" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "第10關" }, 
				{ zk::DeviceLanguage::French, "NIVEAU 10" }, 
				{ zk::DeviceLanguage::Japanese, "レベル10" }, 
				{ zk::DeviceLanguage::German, "LEVEL 10" }, 
				{ zk::DeviceLanguage::Dutch, "LEVEL 10" }, 
				{ zk::DeviceLanguage::Portuguese, "NÍVEL 10" }, 
				{ zk::DeviceLanguage::Italian, "LIVELLO 10" }, 
				{ zk::DeviceLanguage::Korean, "레벨 10" }, 
				{ zk::DeviceLanguage::Russian, "УРОВЕНЬ 10" }, 
			}
		},


		{ "Mission: Destroy Alien Creatures", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "Misión: Destruir a las Criaturas Alienígenas" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "使命：摧毁外星生物" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "使命：摧毀外星生物" }, 
				{ zk::DeviceLanguage::French, "Mission: Détruire les Créatures Extraterrestres" }, 
				{ zk::DeviceLanguage::Japanese, "ミッション：エイリアンを撃破します" }, 
				{ zk::DeviceLanguage::German, "Mission: Vernichten Sie die außerirdischen Kreaturen" }, 
				{ zk::DeviceLanguage::Dutch, "Missie: Vernietig de buitenaardse wezens" }, 
				{ zk::DeviceLanguage::Portuguese, "Missão: Destruir as criaturas alienígenas" }, 
				{ zk::DeviceLanguage::Italian, "Missione: Distruggere le creature aliene" }, 
				{ zk::DeviceLanguage::Korean, "미션 : 외계 생명체를 파괴" }, 
				{ zk::DeviceLanguage::Russian, "Миссия: Уничтожение пришельцев" }, 
			}
		},


		{ "Mission: Eliminate Alien Creatures", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "Misión: Eliminar a las Criaturas Alienígenas" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "使命：消灭外星生物" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "使命：消滅外星生物" }, 
				{ zk::DeviceLanguage::French, "Mission: Éliminer les Créatures Extraterrestres" }, 
				{ zk::DeviceLanguage::Japanese, "ミッション：エイリアンを全滅させます" }, 
				{ zk::DeviceLanguage::German, "Mission: Eliminieren Sie die außerirdischen Kreaturen" }, 
				{ zk::DeviceLanguage::Dutch, "Missie: Schakel de buitenaardse wezens uit" }, 
				{ zk::DeviceLanguage::Portuguese, "Missão: Eliminar as criaturas alienígenas" }, 
				{ zk::DeviceLanguage::Italian, "Missione: Eliminare le creature aliene" }, 
				{ zk::DeviceLanguage::Korean, "미션 : 외계 생명체를 제거" }, 
				{ zk::DeviceLanguage::Russian, "Миссия: Ликвидация пришельцев" }, 
			}
		},


		{ "Planet {0}", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "Planeta {0}" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "星球{0}" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "星球{0}" }, 
				{ zk::DeviceLanguage::French, "Planète {0}" }, 
				{ zk::DeviceLanguage::Japanese, "惑星{0}" }, 
				{ zk::DeviceLanguage::German, "Planet {0}" }, 
				{ zk::DeviceLanguage::Dutch, "Planeet {0}" }, 
				{ zk::DeviceLanguage::Portuguese, "Planeta {0}" }, 
				{ zk::DeviceLanguage::Italian, "Pianeta {0}" }, 
				{ zk::DeviceLanguage::Korean, "행성 {0}" }, 
				{ zk::DeviceLanguage::Russian, "Планета {0}" }, 
			}
		},


		{ "Checkpoint > {0}", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "Punto de control > {0}" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "检查点 > {0}" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "檢查點 > {0}" }, 
				{ zk::DeviceLanguage::French, "Point de contrôle > {0}" }, 
				{ zk::DeviceLanguage::Japanese, "チェックポイント > {0}" }, 
				{ zk::DeviceLanguage::German, "Kontrollpunkt > {0}" }, 
				{ zk::DeviceLanguage::Dutch, "Controlepunt > {0}" }, 
				{ zk::DeviceLanguage::Portuguese, "Ponto de controle > {0}" }, 
				{ zk::DeviceLanguage::Italian, "Punto di controllo > {0}" }, 
				{ zk::DeviceLanguage::Korean, "체크포인트 > {0}" }, 
				{ zk::DeviceLanguage::Russian, "Контрольная точка > {0}" }, 
			}
		},


		{ "Lives", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "Vidas" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "生命" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "生命" }, 
				{ zk::DeviceLanguage::French, "Vies" }, 
				{ zk::DeviceLanguage::Japanese, "ライフ" }, 
				{ zk::DeviceLanguage::German, "Leben" }, 
				{ zk::DeviceLanguage::Dutch, "Levens" }, 
				{ zk::DeviceLanguage::Portuguese, "Vidas" }, 
				{ zk::DeviceLanguage::Italian, "Vite" }, 
				{ zk::DeviceLanguage::Korean, "목숨" }, 
				{ zk::DeviceLanguage::Russian, "жизни" }, 
			}
		},


		{ "AD not available, try later", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "Anuncio no disponible, inténtalo más tarde" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "广告暂不可用，请稍后再试" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "廣告暫時無法使用，請稍後再試" }, 
				{ zk::DeviceLanguage::French, "Publicité indisponible, réessayez plus tard" }, 
				{ zk::DeviceLanguage::Japanese, "広告は利用できません。後でお試しください" }, 
				{ zk::DeviceLanguage::German, "Werbung nicht verfügbar, versuche es später" }, 
				{ zk::DeviceLanguage::Dutch, "Advertentie niet beschikbaar, probeer het later" }, 
				{ zk::DeviceLanguage::Portuguese, "Anúncio indisponível, tente mais tarde" }, 
				{ zk::DeviceLanguage::Italian, "Pubblicità non disponibile, riprova più tardi" }, 
				{ zk::DeviceLanguage::Korean, "광고를 볼 수 없습니다. 나중에 다시 시도하세요" }, 
				{ zk::DeviceLanguage::Russian, "Реклама недоступна, попробуйте позже" }, 
			}
		},


		{ "TEST ADVERT", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "ANUNCIO DE PRUEBA" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "测试广告" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "測試廣告" }, 
				{ zk::DeviceLanguage::French, "PUBLICITÉ DE TEST" }, 
				{ zk::DeviceLanguage::Japanese, "テスト広告" }, 
				{ zk::DeviceLanguage::German, "TESTWERBUNG" }, 
				{ zk::DeviceLanguage::Dutch, "TESTADVERTENTIE" }, 
				{ zk::DeviceLanguage::Portuguese, "ANÚNCIO DE TESTE" }, 
				{ zk::DeviceLanguage::Italian, "PUBBLICITÀ DI PROVA" }, 
				{ zk::DeviceLanguage::Korean, "테스트 광고" }, 
				{ zk::DeviceLanguage::Russian, "ТЕСТОВАЯ РЕКЛАМА" }, 
			}
		},


		{ "SKIP", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "SALTAR" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "跳过" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "跳過" }, 
				{ zk::DeviceLanguage::French, "PASSER" }, 
				{ zk::DeviceLanguage::Japanese, "スキップ" }, 
				{ zk::DeviceLanguage::German, "ÜBERSPRINGEN" }, 
				{ zk::DeviceLanguage::Dutch, "OVERSLAAN" }, 
				{ zk::DeviceLanguage::Portuguese, "PULAR" }, 
				{ zk::DeviceLanguage::Italian, "SALTA" }, 
				{ zk::DeviceLanguage::Korean, "건너뛰기" }, 
				{ zk::DeviceLanguage::Russian, "ПРОПУСТИТЬ" }, 
			}
		},


		{ "LEADERBOARDS", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "CLASIFICACIONES" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "排行榜" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "排行榜" }, 
				{ zk::DeviceLanguage::French, "CLASSEMENTS" }, 
				{ zk::DeviceLanguage::Japanese, "ランキング" }, 
				{ zk::DeviceLanguage::German, "BESTENLISTEN" }, 
				{ zk::DeviceLanguage::Dutch, "RANGLIJSTEN" }, 
				{ zk::DeviceLanguage::Portuguese, "CLASSIFICAÇÕES" }, 
				{ zk::DeviceLanguage::Italian, "CLASSIFICHE" }, 
				{ zk::DeviceLanguage::Korean, "순위표" }, 
				{ zk::DeviceLanguage::Russian, "ТАБЛИЦЫ РЕКОРДОВ" }, 
			}
		},


		{ "Player: {0}", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "Jugador: {0}" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "玩家：{0}" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "玩家：{0}" }, 
				{ zk::DeviceLanguage::French, "Joueur : {0}" }, 
				{ zk::DeviceLanguage::Japanese, "プレイヤー：{0}" }, 
				{ zk::DeviceLanguage::German, "Spieler: {0}" }, 
				{ zk::DeviceLanguage::Dutch, "Speler: {0}" }, 
				{ zk::DeviceLanguage::Portuguese, "Jogador: {0}" }, 
				{ zk::DeviceLanguage::Italian, "Giocatore: {0}" }, 
				{ zk::DeviceLanguage::Korean, "플레이어: {0}" }, 
				{ zk::DeviceLanguage::Russian, "Игрок: {0}" }, 
			}
		},


		{ "You are not signed in", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "No has iniciado sesión" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "你尚未登录" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "你尚未登入" }, 
				{ zk::DeviceLanguage::French, "Vous n'êtes pas connecté" }, 
				{ zk::DeviceLanguage::Japanese, "サインインしていません" }, 
				{ zk::DeviceLanguage::German, "Du bist nicht angemeldet" }, 
				{ zk::DeviceLanguage::Dutch, "Je bent niet aangemeld" }, 
				{ zk::DeviceLanguage::Portuguese, "Você não está conectado" }, 
				{ zk::DeviceLanguage::Italian, "Non hai effettuato l'accesso" }, 
				{ zk::DeviceLanguage::Korean, "로그인하지 않았습니다" }, 
				{ zk::DeviceLanguage::Russian, "Вы не вошли в систему" }, 
			}
		},


		{ "BEST", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "MEJOR" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "最佳" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "最佳" }, 
				{ zk::DeviceLanguage::French, "MEILLEUR" }, 
				{ zk::DeviceLanguage::Japanese, "ベスト" }, 
				{ zk::DeviceLanguage::German, "BESTWERT" }, 
				{ zk::DeviceLanguage::Dutch, "BESTE" }, 
				{ zk::DeviceLanguage::Portuguese, "MELHOR" }, 
				{ zk::DeviceLanguage::Italian, "MIGLIORE" }, 
				{ zk::DeviceLanguage::Korean, "최고" }, 
				{ zk::DeviceLanguage::Russian, "РЕКОРД" }, 
			}
		},


		{ "RECENT", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "RECIENTES" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "最近" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "最近" }, 
				{ zk::DeviceLanguage::French, "RÉCENTS" }, 
				{ zk::DeviceLanguage::Japanese, "最近" }, 
				{ zk::DeviceLanguage::German, "ZULETZT" }, 
				{ zk::DeviceLanguage::Dutch, "RECENT" }, 
				{ zk::DeviceLanguage::Portuguese, "RECENTES" }, 
				{ zk::DeviceLanguage::Italian, "RECENTI" }, 
				{ zk::DeviceLanguage::Korean, "최근" }, 
				{ zk::DeviceLanguage::Russian, "НЕДАВНИЕ" }, 
			}
		},


		{ "Time ran out", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "Se acabó el tiempo" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "时间到了" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "時間到了" }, 
				{ zk::DeviceLanguage::French, "Temps écoulé" }, 
				{ zk::DeviceLanguage::Japanese, "時間切れ" }, 
				{ zk::DeviceLanguage::German, "Die Zeit ist abgelaufen" }, 
				{ zk::DeviceLanguage::Dutch, "De tijd is op" }, 
				{ zk::DeviceLanguage::Portuguese, "O tempo acabou" }, 
				{ zk::DeviceLanguage::Italian, "Tempo scaduto" }, 
				{ zk::DeviceLanguage::Korean, "시간이 다 되었습니다" }, 
				{ zk::DeviceLanguage::Russian, "Время вышло" }, 
			}
		},


		{ "A friend was hit", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "Alcanzaste a un amigo" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "击中了友方飞船" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "擊中了友方飛船" }, 
				{ zk::DeviceLanguage::French, "Un ami a été touché" }, 
				{ zk::DeviceLanguage::Japanese, "味方に当ててしまった" }, 
				{ zk::DeviceLanguage::German, "Ein Freund wurde getroffen" }, 
				{ zk::DeviceLanguage::Dutch, "Een vriend is geraakt" }, 
				{ zk::DeviceLanguage::Portuguese, "Um amigo foi atingido" }, 
				{ zk::DeviceLanguage::Italian, "Hai colpito un amico" }, 
				{ zk::DeviceLanguage::Korean, "아군이 맞았습니다" }, 
				{ zk::DeviceLanguage::Russian, "Вы попали в друга" }, 
			}
		},


		{ "HOME", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "INICIO" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "主页" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "主頁" }, 
				{ zk::DeviceLanguage::French, "ACCUEIL" }, 
				{ zk::DeviceLanguage::Japanese, "ホーム" }, 
				{ zk::DeviceLanguage::German, "STARTSEITE" }, 
				{ zk::DeviceLanguage::Dutch, "HOME" }, 
				{ zk::DeviceLanguage::Portuguese, "INÍCIO" }, 
				{ zk::DeviceLanguage::Italian, "HOME" }, 
				{ zk::DeviceLanguage::Korean, "홈" }, 
				{ zk::DeviceLanguage::Russian, "ДОМОЙ" }, 
			}
		},


		{ "Home counts as a lost battle:", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "Volver al inicio cuenta como una derrota:" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "返回主页视为战斗失败：" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "返回主頁視為戰鬥失敗：" }, 
				{ zk::DeviceLanguage::French, "Quitter compte comme une défaite :" }, 
				{ zk::DeviceLanguage::Japanese, "ホームに戻ると敗北扱いになります：" }, 
				{ zk::DeviceLanguage::German, "Verlassen zählt als verlorene Schlacht:" }, 
				{ zk::DeviceLanguage::Dutch, "Naar home telt als een verloren strijd:" }, 
				{ zk::DeviceLanguage::Portuguese, "Sair conta como uma derrota:" }, 
				{ zk::DeviceLanguage::Italian, "Uscire conta come una sconfitta:" }, 
				{ zk::DeviceLanguage::Korean, "홈으로 가면 패배로 처리됩니다:" }, 
				{ zk::DeviceLanguage::Russian, "Выход считается поражением:" }, 
			}
		},


		{ "you lose a life and keep your checkpoint.", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "pierdes una vida y conservas tu punto de control." }, 
				{ zk::DeviceLanguage::ChineseSimplified, "失去一条生命，保留检查点。" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "失去一條生命，保留檢查點。" }, 
				{ zk::DeviceLanguage::French, "vous perdez une vie et gardez votre point de contrôle." }, 
				{ zk::DeviceLanguage::Japanese, "ライフを1つ失い、チェックポイントは残ります。" }, 
				{ zk::DeviceLanguage::German, "du verlierst ein Leben und behältst deinen Kontrollpunkt." }, 
				{ zk::DeviceLanguage::Dutch, "je verliest een leven en houdt je controlepunt." }, 
				{ zk::DeviceLanguage::Portuguese, "você perde uma vida e mantém seu ponto de controle." }, 
				{ zk::DeviceLanguage::Italian, "perdi una vita e mantieni il punto di controllo." }, 
				{ zk::DeviceLanguage::Korean, "목숨 하나를 잃고 체크포인트는 유지됩니다." }, 
				{ zk::DeviceLanguage::Russian, "вы теряете жизнь, контрольная точка сохраняется." }, 
			}
		},


		{ "ALL TIME", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "HISTÓRICO" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "总榜" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "總榜" }, 
				{ zk::DeviceLanguage::French, "DE TOUS TEMPS" }, 
				{ zk::DeviceLanguage::Japanese, "全期間" }, 
				{ zk::DeviceLanguage::German, "ALLZEIT" }, 
				{ zk::DeviceLanguage::Dutch, "ALLE TIJDEN" }, 
				{ zk::DeviceLanguage::Portuguese, "GERAL" }, 
				{ zk::DeviceLanguage::Italian, "DI SEMPRE" }, 
				{ zk::DeviceLanguage::Korean, "전체" }, 
				{ zk::DeviceLanguage::Russian, "ЗА ВСЁ ВРЕМЯ" }, 
			}
		},


		{ "WEEKLY", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "SEMANAL" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "本周" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "本週" }, 
				{ zk::DeviceLanguage::French, "SEMAINE" }, 
				{ zk::DeviceLanguage::Japanese, "週間" }, 
				{ zk::DeviceLanguage::German, "WOCHE" }, 
				{ zk::DeviceLanguage::Dutch, "WEEK" }, 
				{ zk::DeviceLanguage::Portuguese, "SEMANAL" }, 
				{ zk::DeviceLanguage::Italian, "SETTIMANA" }, 
				{ zk::DeviceLanguage::Korean, "주간" }, 
				{ zk::DeviceLanguage::Russian, "НЕДЕЛЯ" }, 
			}
		},


		{ "DAILY", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "DIARIO" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "今日" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "今日" }, 
				{ zk::DeviceLanguage::French, "JOUR" }, 
				{ zk::DeviceLanguage::Japanese, "今日" }, 
				{ zk::DeviceLanguage::German, "HEUTE" }, 
				{ zk::DeviceLanguage::Dutch, "VANDAAG" }, 
				{ zk::DeviceLanguage::Portuguese, "DIÁRIO" }, 
				{ zk::DeviceLanguage::Italian, "OGGI" }, 
				{ zk::DeviceLanguage::Korean, "오늘" }, 
				{ zk::DeviceLanguage::Russian, "СЕГОДНЯ" }, 
			}
		},


		{ "RENAME", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "CAMBIAR" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "改名" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "改名" }, 
				{ zk::DeviceLanguage::French, "RENOMMER" }, 
				{ zk::DeviceLanguage::Japanese, "名前変更" }, 
				{ zk::DeviceLanguage::German, "UMBENENNEN" }, 
				{ zk::DeviceLanguage::Dutch, "HERNOEMEN" }, 
				{ zk::DeviceLanguage::Portuguese, "RENOMEAR" }, 
				{ zk::DeviceLanguage::Italian, "RINOMINA" }, 
				{ zk::DeviceLanguage::Korean, "이름 변경" }, 
				{ zk::DeviceLanguage::Russian, "ИМЯ" }, 
			}
		},


		{ "SAVE", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "GUARDAR" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "保存" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "儲存" }, 
				{ zk::DeviceLanguage::French, "ENREGISTRER" }, 
				{ zk::DeviceLanguage::Japanese, "保存" }, 
				{ zk::DeviceLanguage::German, "SPEICHERN" }, 
				{ zk::DeviceLanguage::Dutch, "OPSLAAN" }, 
				{ zk::DeviceLanguage::Portuguese, "SALVAR" }, 
				{ zk::DeviceLanguage::Italian, "SALVA" }, 
				{ zk::DeviceLanguage::Korean, "저장" }, 
				{ zk::DeviceLanguage::Russian, "СОХРАНИТЬ" }, 
			}
		},


		{ "Loading scores…", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "Cargando puntuaciones…" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "正在加载分数…" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "正在載入分數…" }, 
				{ zk::DeviceLanguage::French, "Chargement des scores…" }, 
				{ zk::DeviceLanguage::Japanese, "スコアを読み込み中…" }, 
				{ zk::DeviceLanguage::German, "Punkte werden geladen …" }, 
				{ zk::DeviceLanguage::Dutch, "Scores laden…" }, 
				{ zk::DeviceLanguage::Portuguese, "Carregando pontuações…" }, 
				{ zk::DeviceLanguage::Italian, "Caricamento punteggi…" }, 
				{ zk::DeviceLanguage::Korean, "점수를 불러오는 중…" }, 
				{ zk::DeviceLanguage::Russian, "Загрузка результатов…" }, 
			}
		},


		{ "Offline: your best scores on this device", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "Sin conexión: tus mejores puntuaciones en este dispositivo" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "离线：本设备上的最佳分数" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "離線：本裝置上的最佳分數" }, 
				{ zk::DeviceLanguage::French, "Hors ligne : vos meilleurs scores sur cet appareil" }, 
				{ zk::DeviceLanguage::Japanese, "オフライン：この端末でのベストスコア" }, 
				{ zk::DeviceLanguage::German, "Offline: deine Bestwerte auf diesem Gerät" }, 
				{ zk::DeviceLanguage::Dutch, "Offline: je beste scores op dit apparaat" }, 
				{ zk::DeviceLanguage::Portuguese, "Offline: suas melhores pontuações neste aparelho" }, 
				{ zk::DeviceLanguage::Italian, "Offline: i tuoi migliori punteggi su questo dispositivo" }, 
				{ zk::DeviceLanguage::Korean, "오프라인: 이 기기의 최고 점수" }, 
				{ zk::DeviceLanguage::Russian, "Нет связи: ваши рекорды на этом устройстве" }, 
			}
		},


		{ "Players: {0}", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "Jugadores: {0}" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "玩家：{0}" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "玩家：{0}" }, 
				{ zk::DeviceLanguage::French, "Joueurs : {0}" }, 
				{ zk::DeviceLanguage::Japanese, "プレイヤー数：{0}" }, 
				{ zk::DeviceLanguage::German, "Spieler: {0}" }, 
				{ zk::DeviceLanguage::Dutch, "Spelers: {0}" }, 
				{ zk::DeviceLanguage::Portuguese, "Jogadores: {0}" }, 
				{ zk::DeviceLanguage::Italian, "Giocatori: {0}" }, 
				{ zk::DeviceLanguage::Korean, "플레이어: {0}명" }, 
				{ zk::DeviceLanguage::Russian, "Игроков: {0}" }, 
			}
		},


		{ "Your rank: {0}   Best: {1}", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "Tu puesto: {0}   Mejor: {1}" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "你的排名：{0}   最佳：{1}" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "你的排名：{0}   最佳：{1}" }, 
				{ zk::DeviceLanguage::French, "Votre rang : {0}   Meilleur : {1}" }, 
				{ zk::DeviceLanguage::Japanese, "あなたの順位：{0}   ベスト：{1}" }, 
				{ zk::DeviceLanguage::German, "Dein Rang: {0}   Bestwert: {1}" }, 
				{ zk::DeviceLanguage::Dutch, "Jouw positie: {0}   Beste: {1}" }, 
				{ zk::DeviceLanguage::Portuguese, "Sua posição: {0}   Melhor: {1}" }, 
				{ zk::DeviceLanguage::Italian, "La tua posizione: {0}   Migliore: {1}" }, 
				{ zk::DeviceLanguage::Korean, "내 순위: {0}   최고: {1}" }, 
				{ zk::DeviceLanguage::Russian, "Ваше место: {0}   Рекорд: {1}" }, 
			}
		},


		{ "No score yet", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "Aún sin puntuación" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "暂无分数" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "尚無分數" }, 
				{ zk::DeviceLanguage::French, "Pas encore de score" }, 
				{ zk::DeviceLanguage::Japanese, "まだスコアがありません" }, 
				{ zk::DeviceLanguage::German, "Noch keine Punkte" }, 
				{ zk::DeviceLanguage::Dutch, "Nog geen score" }, 
				{ zk::DeviceLanguage::Portuguese, "Ainda sem pontuação" }, 
				{ zk::DeviceLanguage::Italian, "Ancora nessun punteggio" }, 
				{ zk::DeviceLanguage::Korean, "아직 점수가 없습니다" }, 
				{ zk::DeviceLanguage::Russian, "Пока нет результата" }, 
			}
		},


		{ "Best on this device: {0}", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "Mejor en este dispositivo: {0}" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "本设备最佳：{0}" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "本裝置最佳：{0}" }, 
				{ zk::DeviceLanguage::French, "Meilleur sur cet appareil : {0}" }, 
				{ zk::DeviceLanguage::Japanese, "この端末でのベスト：{0}" }, 
				{ zk::DeviceLanguage::German, "Bestwert auf diesem Gerät: {0}" }, 
				{ zk::DeviceLanguage::Dutch, "Beste op dit apparaat: {0}" }, 
				{ zk::DeviceLanguage::Portuguese, "Melhor neste aparelho: {0}" }, 
				{ zk::DeviceLanguage::Italian, "Migliore su questo dispositivo: {0}" }, 
				{ zk::DeviceLanguage::Korean, "이 기기 최고: {0}" }, 
				{ zk::DeviceLanguage::Russian, "Рекорд на этом устройстве: {0}" }, 
			}
		},


		{ "Type a new name, then Enter or SAVE", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "Escribe un nombre nuevo y pulsa Intro o GUARDAR" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "输入新名字，然后按回车或保存" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "輸入新名字，然後按 Enter 或儲存" }, 
				{ zk::DeviceLanguage::French, "Tapez un nouveau nom, puis Entrée ou ENREGISTRER" }, 
				{ zk::DeviceLanguage::Japanese, "新しい名前を入力して Enter か保存を押してください" }, 
				{ zk::DeviceLanguage::German, "Neuen Namen eingeben, dann Enter oder SPEICHERN" }, 
				{ zk::DeviceLanguage::Dutch, "Typ een nieuwe naam en druk op Enter of OPSLAAN" }, 
				{ zk::DeviceLanguage::Portuguese, "Digite um novo nome e toque em Enter ou SALVAR" }, 
				{ zk::DeviceLanguage::Italian, "Scrivi un nuovo nome, poi Invio o SALVA" }, 
				{ zk::DeviceLanguage::Korean, "새 이름을 입력하고 Enter 또는 저장을 누르세요" }, 
				{ zk::DeviceLanguage::Russian, "Введите новое имя и нажмите Enter или СОХРАНИТЬ" }, 
			}
		},


		{ "Names have 1 to 24 characters", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "Los nombres tienen de 1 a 24 caracteres" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "名字须为 1 到 24 个字符" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "名字須為 1 到 24 個字元" }, 
				{ zk::DeviceLanguage::French, "Les noms ont de 1 à 24 caractères" }, 
				{ zk::DeviceLanguage::Japanese, "名前は 1〜24 文字です" }, 
				{ zk::DeviceLanguage::German, "Namen haben 1 bis 24 Zeichen" }, 
				{ zk::DeviceLanguage::Dutch, "Namen hebben 1 tot 24 tekens" }, 
				{ zk::DeviceLanguage::Portuguese, "Os nomes têm de 1 a 24 caracteres" }, 
				{ zk::DeviceLanguage::Italian, "I nomi hanno da 1 a 24 caratteri" }, 
				{ zk::DeviceLanguage::Korean, "이름은 1~24자입니다" }, 
				{ zk::DeviceLanguage::Russian, "Имя — от 1 до 24 символов" }, 
			}
		},


		{ "Name refused: {0}", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "Nombre rechazado: {0}" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "名字被拒绝：{0}" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "名字被拒絕：{0}" }, 
				{ zk::DeviceLanguage::French, "Nom refusé : {0}" }, 
				{ zk::DeviceLanguage::Japanese, "名前が拒否されました：{0}" }, 
				{ zk::DeviceLanguage::German, "Name abgelehnt: {0}" }, 
				{ zk::DeviceLanguage::Dutch, "Naam geweigerd: {0}" }, 
				{ zk::DeviceLanguage::Portuguese, "Nome recusado: {0}" }, 
				{ zk::DeviceLanguage::Italian, "Nome rifiutato: {0}" }, 
				{ zk::DeviceLanguage::Korean, "이름이 거부되었습니다: {0}" }, 
				{ zk::DeviceLanguage::Russian, "Имя отклонено: {0}" }, 
			}
		},


		{ "Offline: the name was not changed", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "Sin conexión: el nombre no se cambió" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "离线：名字未更改" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "離線：名字未變更" }, 
				{ zk::DeviceLanguage::French, "Hors ligne : le nom n'a pas été changé" }, 
				{ zk::DeviceLanguage::Japanese, "オフライン：名前は変更されませんでした" }, 
				{ zk::DeviceLanguage::German, "Offline: Der Name wurde nicht geändert" }, 
				{ zk::DeviceLanguage::Dutch, "Offline: de naam is niet gewijzigd" }, 
				{ zk::DeviceLanguage::Portuguese, "Offline: o nome não foi alterado" }, 
				{ zk::DeviceLanguage::Italian, "Offline: il nome non è stato cambiato" }, 
				{ zk::DeviceLanguage::Korean, "오프라인: 이름이 바뀌지 않았습니다" }, 
				{ zk::DeviceLanguage::Russian, "Нет связи: имя не изменено" }, 
			}
		},


		{ "Name changed", 
			LanguageTexts {
				{ zk::DeviceLanguage::Spanish, "Nombre cambiado" }, 
				{ zk::DeviceLanguage::ChineseSimplified, "名字已更改" }, 
				{ zk::DeviceLanguage::ChineseTraditional, "名字已變更" }, 
				{ zk::DeviceLanguage::French, "Nom changé" }, 
				{ zk::DeviceLanguage::Japanese, "名前を変更しました" }, 
				{ zk::DeviceLanguage::German, "Name geändert" }, 
				{ zk::DeviceLanguage::Dutch, "Naam gewijzigd" }, 
				{ zk::DeviceLanguage::Portuguese, "Nome alterado" }, 
				{ zk::DeviceLanguage::Italian, "Nome cambiato" }, 
				{ zk::DeviceLanguage::Korean, "이름이 바뀌었습니다" }, 
				{ zk::DeviceLanguage::Russian, "Имя изменено" }, 
			}
		},


	};


} // end class
