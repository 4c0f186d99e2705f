#include "model/basefiles/ZurUrizTrans.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <set>

#include "core/base/FichiersEssai_test.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "model/basefiles/ContexteSerialisationZurUriz.h"
#include "model/basefiles/EcrivainDirectCommandesModificationsFichierZurUriz.h"
#include "model/basefiles/ZurUrizTransEssai_test.h"

namespace qv {
namespace {

using namespace essai_trans;
using TListe = std::vector<std::string>;

// Every message of a result and of the results it gathers.
void Messages(IResultat* AResultat, TListe& AMessages) {
  if (!AResultat) return;
  AMessages.push_back(AResultat->GetMessage());
  for (const TRef<IResultat>& L : AResultat->GetResultats()) Messages(L.Get(), AMessages);
}

int CompterContenant(const TRef<IResultat>& AResultat, const std::string& ATexte) {
  TListe L;
  Messages(AResultat.Get(), L);
  int N = 0;
  for (const std::string& M : L) N += M.find(ATexte) != std::string::npos;
  return N;
}

std::string MessageDe(const EResultat& E) {
  TRef<IResultat> L = const_cast<EResultat&>(E).GetResultat();
  return L ? L->GetMessage() : std::string();
}

// A loaded base with recording writer and notifier, commands on.
class ZurUrizTrans : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_FALSE(FCopie.CreerBase(FDossier.Nom("base")));
    FCopie.B().AffecterEcrivainCommandes(TRef<IEcrivainDirectCommandesModifications>(FEcrivain),
                                         TRef<INotifiantCommandesModifications>(FNotifiant));
    FCopie.B().SetEcritureCommandesActive(true);
  }

  TDossierEssai FDossier{"qv_zururiztrans_"};
  TCopie FCopie;
  TEcrivainEssai* FEcrivain = Creer<TEcrivainEssai>();
  TNotifiantEssai* FNotifiant = Creer<TNotifiantEssai>();
  TRef<IInterface> FGardes[2] = {EnInterface(FEcrivain), EnInterface(FNotifiant)};
};

TEST_F(ZurUrizTrans, SeulLeCommitExterneEcritEtDiffuseToutDansLOrdre) {
  TRef<ITransactionBase> LExterne = FCopie.B().DebuterTransaction(false);
  const uint32_t LEleve = FCopie.Eleve(10);
  TRef<ITransactionBase> LInterne = FCopie.B().DebuterTransaction(false);
  FCopie.Salle(30);
  FCopie.FTables->FEleves->Modifier(LEleve, TypeEleve{FCopie.FTables->FEleves->ArticleExistant(LEleve).Ident, 11});
  LInterne->Commit();
  EXPECT_TRUE(FEcrivain->FAppels.empty());
  EXPECT_TRUE(FNotifiant->FAppels.empty());
  LExterne->Commit();
  ASSERT_EQ(FEcrivain->FAppels.size(), 1u);
  EXPECT_EQ(Decrire(FEcrivain->FAppels[0]), (TListe{"MA Eleves", "MA Salles", "MA Eleves"}));
  ASSERT_EQ(FNotifiant->FAppels.size(), 1u);
  EXPECT_EQ(Decrire(FNotifiant->FAppels[0]), Decrire(FEcrivain->FAppels[0]));
  EXPECT_FALSE(FCopie.B().EnTransaction());
}

TEST_F(ZurUrizTrans, RollbackExterneOublieAussiLeCommitInterne) {
  const auto LAvant = FCopie.Contenu();
  TRef<ITransactionBase> LExterne = FCopie.B().DebuterTransaction(false);
  FCopie.Eleve(10);
  TRef<ITransactionBase> LInterne = FCopie.B().DebuterTransaction(false);
  FCopie.Salle(30);
  LInterne->Commit();
  LExterne->Rollback();
  EXPECT_TRUE(FEcrivain->FAppels.empty());
  EXPECT_TRUE(FNotifiant->FAppels.empty());
  EXPECT_EQ(FCopie.Contenu(), LAvant);
  // The next transaction starts with nothing pending.
  TRef<ITransactionBase> LSuivante = FCopie.B().DebuterTransaction(false);
  FCopie.Salle(5);
  LSuivante->Commit();
  ASSERT_EQ(FEcrivain->FAppels.size(), 1u);
  EXPECT_EQ(Decrire(FEcrivain->FAppels[0]), (TListe{"MA Salles"}));
}

TEST_F(ZurUrizTrans, HorsTransactionChaqueCommandePartSeule) {
  const uint32_t LEleve = FCopie.Eleve(10);
  FCopie.Salle(30);
  const uint32_t LNumeros[] = {LEleve};
  FCopie.FTables->FEleves->Supprimer(LNumeros);
  FCopie.FTables->FEleves->Supprimer({});
  ASSERT_EQ(FEcrivain->FAppels.size(), 3u);
  EXPECT_EQ(Decrire(FEcrivain->FAppels[0]), (TListe{"MA Eleves"}));
  EXPECT_EQ(Decrire(FEcrivain->FAppels[1]), (TListe{"MA Salles"}));
  EXPECT_EQ(Decrire(FEcrivain->FAppels[2]), (TListe{"SB Eleves"}));
  EXPECT_EQ(FNotifiant->FAppels.size(), 3u);
}

TEST_F(ZurUrizTrans, EcritureEtDiffusionSelonActiviteEtForcage) {
  struct Cas {
    bool Active, Forcer;
    size_t Ecrites, Diffusees;
  };
  const Cas LCas[] = {{false, false, 0, 0}, {false, true, 1, 0}, {true, false, 1, 1}, {true, true, 1, 1}};
  const TypeCommandesSerialisees LCommandes{{TypeOctets{1, 2, 3}, TypeActionsCommandeSerialisee{ACS_EcritureDansFichier}}};
  for (const Cas& C : LCas) {
    FEcrivain->FAppels.clear();
    FNotifiant->FAppels.clear();
    FCopie.B().SetEcritureCommandesActive(C.Active);
    FCopie.B().EcrireEtDiffuserCommandes(LCommandes, C.Forcer);
    FCopie.B().EcrireEtDiffuserCommandes({}, C.Forcer);
    EXPECT_EQ(FEcrivain->FAppels.size(), C.Ecrites) << C.Active << C.Forcer;
    EXPECT_EQ(FNotifiant->FAppels.size(), C.Diffusees) << C.Active << C.Forcer;
  }
  // The notifier empties what it is given, never the caller's commands.
  EXPECT_EQ(LCommandes[0].Flux, (TypeOctets{1, 2, 3}));
}

TEST_F(ZurUrizTrans, PasDeCommandeQuandLaBaseNePeutPasEmettre) {
  TEcouteBase LEcoute;
  FCopie.FTables->Publisher().Abonner(LEcoute.Operation(), FCopie.FTables->FEleves);
  const uint32_t LPremier = FCopie.Eleve(1);
  ASSERT_EQ(FEcrivain->FAppels.size(), 1u);
  EXPECT_EQ(LEcoute.FRecu, (TListe{"AvantCreation", "ApresCreation " + std::to_string(LPremier)}));
  // A client copy, a base reading its file, a base without writer, writing off: nothing is emitted.
  const std::function<void(bool)> LConditions[] = {
      [&](bool A) {
        TSetupBaseXi::AffecterInterlocuteur(*FCopie.FTables, A ? InterlocuteurEssai(true) : TRef<IInterlocuteur>(),
                                            nullptr);
      },
      [&](bool A) { A ? FCopie.B().AjouterEtat(KEtatLectureFichiers) : FCopie.B().RetirerEtat(KEtatLectureFichiers); },
      [&](bool A) {
        FCopie.B().AffecterEcrivainCommandes(A ? TRef<IEcrivainDirectCommandesModifications>() : TRef<IEcrivainDirectCommandesModifications>(FEcrivain),
                                             TRef<INotifiantCommandesModifications>(FNotifiant));
      },
      [&](bool A) { FCopie.B().SetEcritureCommandesActive(!A); },
  };
  for (const auto& LCondition : LConditions) {
    LEcoute.FRecu.clear();
    LCondition(true);
    const uint32_t LNumero = FCopie.Eleve(2);
    LCondition(false);
    EXPECT_NE(LNumero, 0u);
    EXPECT_EQ(FEcrivain->FAppels.size(), 1u);
    EXPECT_EQ(LEcoute.FRecu, (TListe{"AvantCreation", "ApresCreation " + std::to_string(LNumero)}));
  }
  // A modification and a deletion are announced before and after, around their command.
  LEcoute.FRecu.clear();
  FCopie.FTables->FEleves->Modifier(LPremier, TypeEleve{FCopie.FTables->FEleves->ArticleExistant(LPremier).Ident, 9});
  const uint32_t LSupprimes[] = {LPremier};
  FCopie.FTables->FEleves->Supprimer(LSupprimes);
  const std::string N = " " + std::to_string(LPremier);
  EXPECT_EQ(LEcoute.FRecu, (TListe{"AvantModification" + N, "ApresModification" + N, "AvantSuppression" + N, "ApresSuppression" + N}));
  ASSERT_EQ(FEcrivain->FAppels.size(), 3u);
  EXPECT_EQ(Decrire(FEcrivain->FAppels[2]), (TListe{"SB Eleves"}));
  FCopie.FTables->Publisher().Desabonner(LEcoute.Operation(), FCopie.FTables->FEleves);
}

TEST_F(ZurUrizTrans, BaseDistanteEtTransactionLocale) {
  TSetupBaseXi::AffecterInterlocuteur(*FCopie.FTables, InterlocuteurEssai(true), nullptr);
  try {
    FCopie.B().DebuterTransaction(false);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_STREQ(E.what(), "Il est impossible de démarrer une transaction sur une base distante.");
  }
  EXPECT_FALSE(FCopie.B().EnTransaction());
  TRef<ITransactionBase> LLocale = FCopie.B().DebuterTransaction(true);
  EXPECT_TRUE(FCopie.B().EstEnTransactionLocale());
  EXPECT_EQ(FCopie.B().ForcageNotifieur(), 1);
  LLocale->Rollback();
  EXPECT_EQ(FCopie.B().ForcageNotifieur(), 0);
  EXPECT_FALSE(FCopie.B().EstEnTransactionLocale());
}

TEST_F(ZurUrizTrans, UneBaseAutreQueLaPremiereNEmetJamais) {
  TCopie LAutre(1);
  ASSERT_FALSE(LAutre.CreerBase(FDossier.Nom("autre")));
  LAutre.B().AffecterEcrivainCommandes(TRef<IEcrivainDirectCommandesModifications>(FEcrivain), nullptr);
  LAutre.B().SetEcritureCommandesActive(true);
  EXPECT_TRUE(LAutre.B().CommandesSuspendues());
  LAutre.Eleve(1);
  EXPECT_TRUE(FEcrivain->FAppels.empty());
}

TEST_F(ZurUrizTrans, ViderLesTamponsAnnuleLesTransactionsOuvertes) {
  const auto LAvant = FCopie.Contenu();
  TRef<ITransactionBase> LExterne = FCopie.B().DebuterTransaction(false);
  FCopie.Eleve(1);
  TRef<ITransactionBase> LInterne = FCopie.B().DebuterTransaction(false);
  FCopie.Salle(2);
  FCopie.B().ViderTamponsFichier();
  EXPECT_FALSE(FCopie.B().EnTransaction());
  EXPECT_EQ(FCopie.Contenu(), LAvant);
  EXPECT_TRUE(FEcrivain->FAppels.empty());
}

// Another copy whose changes are broadcast: the client side receives its flow.
struct TServeurEssai {
  explicit TServeurEssai(const std::string& ANom) {
    EXPECT_FALSE(FCopie.CreerBase(ANom));
    FCopie.B().AffecterEcrivainCommandes(InterfaceDe<IEcrivainDirectCommandesModifications>(Creer<TEcrivainEssai>()),
                                         TRef<INotifiantCommandesModifications>(FDiffusion));
    FCopie.B().SetEcritureCommandesActive(true);
  }
  // The section of the one command broadcast last.
  const TypeOctets& DernierFlux() const { return FDiffusion->FAppels.back().back().Flux; }
  TCopie FCopie;
  TNotifiantEssai* FDiffusion = Creer<TNotifiantEssai>();
};

TEST_F(ZurUrizTrans, CommandeRecueSousTransactionJoueeApres) {
  TServeurEssai LServeur(FDossier.Nom("serveur"));
  LServeur.FCopie.Eleve(42);
  ASSERT_EQ(LServeur.FDiffusion->FAppels.size(), 1u);
  const TypeOctets LFlux = LServeur.DernierFlux();

  TRef<ITransactionBase> LExterne = FCopie.B().DebuterTransaction(false);
  TRef<ITransactionBase> LInterne = FCopie.B().DebuterTransaction(false);
  FCopie.B().LectureEcritureCommandes()->LireCommandes(LFlux, nullptr, false);
  EXPECT_TRUE(FCopie.Contenu()["Eleves"].empty());
  EXPECT_EQ(FCopie.B().LectureEcritureCommandes()->BufferCommandesNonJoueesCarTransaction().size(), 1u);
  LInterne->Commit();
  EXPECT_TRUE(FCopie.Contenu()["Eleves"].empty());
  LExterne->Commit();
  EXPECT_EQ(FCopie.Contenu(), LServeur.FCopie.Contenu());
  // What was played came from elsewhere: it is not emitted again.
  EXPECT_TRUE(FEcrivain->FAppels.empty());
}

TEST_F(ZurUrizTrans, ExecutionDirecteSousTransactionRefusee) {
  TServeurEssai LServeur(FDossier.Nom("serveur"));
  LServeur.FCopie.Salle(3);
  TFluxMemoire LFlux(
      std::string_view(reinterpret_cast<const char*>(LServeur.DernierFlux().data()), LServeur.DernierFlux().size()));
  TPtr<TBinaryFormatter> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  F->SetContexte(InterfaceDe<IContexteSerialisation>(Creer<TContexteSerialisationZurUriz>(nullptr, &FCopie.B())));
  TPtr<TCommandeModification> LCommande(LireCommandeFlux(*F));
  TRef<ITransactionBase> LTransaction = FCopie.B().DebuterTransaction(false);
  try {
    LCommande->Executer();
    FAIL();
  } catch (const EExceptionTraitementCommandeSousTransaction& E) {
    EXPECT_STREQ(E.what(), "Tentative de modification de la base pendant une transaction.");
  }
  LTransaction->Rollback();
  EXPECT_FALSE(LCommande->Executer());
  EXPECT_EQ(FCopie.Contenu(), LServeur.FCopie.Contenu());
}

TEST(ZudXiTransAncien, LectureSeulement) {
  struct TAncienne : TZudXiTransTypeAncien<TypeEleve, TypeSalle> {
    using TZudXiTransTypeAncien::TZudXiTransTypeAncien;
    void StockeVersArticle(TRef<IResultat>&, const TypeSalle& S, TypeEleve& A, uint8_t) override { A = {S.Ident, S.Places}; }
  };
  TCopie LCopie;
  TAccesXiClientServeur LAcces(*LCopie.FTables->FEleves);
  TPtr<TAncienne> L(Creer<TAncienne>(LCopie.B(), &LAcces, "Ancienne", nullptr, std::initializer_list<uint32_t>{1, 0}, 12,
                                     false, nullptr, false));
  const TypeSalle LStocke{7, 25};
  TypeEleve LEleve;
  EXPECT_FALSE(L->ConvertirDepuisStocke(&LStocke, &LEleve, 0));
  EXPECT_EQ(LEleve.Ident, 7u);
  EXPECT_EQ(LEleve.Age, 25);
  TypeSalle LEcrit;
  TRef<IResultat> R = L->ConvertirVersStocke(&LEleve, &LEcrit, 1, 1);
  ASSERT_TRUE(R);
  EXPECT_TRUE(R->EstUneErreur());
}

// ---- with the real writer: what lands in the base file

class ZurUrizTransFichier : public ::testing::Test {
protected:
  std::string Nom(const std::string& A) const { return FDossier.Nom(A); }
  // A base of ANom with commits made by AChangements, then closed.
  void Construire(const std::string& ANom, const std::function<void(TCopie&)>& AChangements) {
    TCopie L;
    ASSERT_FALSE(L.CreerBase(ANom));
    L.Activer();
    AChangements(L);
    FAttendu = L.Contenu();
  }
  std::map<std::string, std::map<uint32_t, int32_t>> FAttendu;
  TDossierEssai FDossier{"qv_zururiztransf_"};
};

TEST_F(ZurUrizTransFichier, LeFichierRejoueDonneLaMemeBase) {
  Construire(Nom("base"), [](TCopie& L) {
    const uint32_t LEleve = L.Eleve(10);
    L.Salle(99);
    TRef<ITransactionBase> LExterne = L.B().DebuterTransaction(false);
    L.Salle(20);
    TRef<ITransactionBase> LInterne = L.B().DebuterTransaction(false);
    L.FTables->FEleves->Modifier(LEleve, TypeEleve{L.FTables->FEleves->ArticleExistant(LEleve).Ident, 12});
    L.Eleve(13);
    LInterne->Commit();
    TRef<ITransactionBase> LAnnulee = L.B().DebuterTransaction(false);
    L.Eleve(666);
    LAnnulee->Rollback();
    LExterne->Commit();
    const uint32_t LSupprimes[] = {L.FTables->FSalles->Numeros().front()};
    L.FTables->FSalles->Supprimer(LSupprimes);
  });
  TCopie LRelue;
  TRef<IResultat> R = LRelue.Lire(Nom("base"));
  EXPECT_FALSE(R) << (R ? R->GetMessage() : "");
  EXPECT_EQ(LRelue.Contenu(), FAttendu);
  EXPECT_EQ(FAttendu["Eleves"].size(), 2u);
  EXPECT_EQ(FAttendu["Salles"].size(), 1u);
}

TEST_F(ZurUrizTransFichier, CommandeDestineeAuxSeulsClientsPasEcrite) {
  TCopie L;
  ASSERT_FALSE(L.CreerBase(Nom("base")));
  L.Activer();
  TNotifiantEssai* LNotifiant = Creer<TNotifiantEssai>();
  L.B().AffecterEcrivainCommandes(L.B().CreerEcrivainDirect(), TRef<INotifiantCommandesModifications>(LNotifiant));
  const int64_t LAvant = static_cast<int64_t>(fs::file_size(Nom("base")));
  L.B().EcrireEtDiffuserCommandes({{TypeOctets{1, 2}, TypeActionsCommandeSerialisee{ACS_DiffusionClient}}}, false);
  EXPECT_EQ(static_cast<int64_t>(fs::file_size(Nom("base"))), LAvant);
  ASSERT_EQ(LNotifiant->FAppels.size(), 1u);
  L.Eleve(1);
  EXPECT_GT(static_cast<int64_t>(fs::file_size(Nom("base"))), LAvant);
}

class TJournalBase {
public:
  explicit TJournalBase(TCopie& ACopie) : FJournal(Creer<TJournalEssai>()) {
    ACopie.FTables->Extensions().AjouterExtension(IAdminJournalEvenement::IID, EnInterface(FJournal));
  }
  TJournalEssai* FJournal;
};

TEST_F(ZurUrizTransFichier, EchecDAjoutJournaliseRouvertEtRetente) {
  {
    TCopie L;
    ASSERT_FALSE(L.CreerBase(Nom("base")));
    TJournalBase LJournal(L);
    L.Activer();
    L.Eleve(1);
    L.B().FermerFichiers();
    L.Eleve(2);
    EXPECT_EQ(LJournal.FJournal->FEntrees.size(), 1u);
    EXPECT_EQ(LJournal.FJournal->FEntrees[0].rfind("BASE 2 Erreur écriture article mode client/serveur : ", 0), 0u)
        << LJournal.FJournal->FEntrees[0];
    L.Eleve(3);
    FAttendu = L.Contenu();
  }
  TCopie LRelue;
  EXPECT_FALSE(LRelue.Lire(Nom("base")));
  EXPECT_EQ(LRelue.Contenu(), FAttendu);
  EXPECT_EQ(FAttendu["Eleves"].size(), 3u);
}

TEST_F(ZurUrizTransFichier, SecondEchecArreteLeServeur) {
  TCopie L;
  ASSERT_FALSE(L.CreerBase(Nom("base")));
  TJournalBase LJournal(L);
  L.Activer();
  L.B().FermerFichiers();
  fs::remove(Nom("base"));
  try {
    L.Eleve(1);
    FAIL();
  } catch (const EExceptionArretServeurNecessaire& E) {
    EXPECT_EQ(MessageDe(E), "TentativeReconnexion en échec");
  }
  EXPECT_EQ(LJournal.FJournal->FEntrees.size(), 1u);
}

TEST_F(ZurUrizTransFichier, PanneInattendueOuCommandeIllisibleArreteLeServeur) {
  struct TFichierInattendu : TFichierZurUriz {
    using TFichierZurUriz::TFichierZurUriz;
    void EcrireCommandes(const std::vector<TypeOctets>&) override { throw std::runtime_error("panne"); }
  };
  struct TFichierCommande : TFichierZurUriz {
    using TFichierZurUriz::TFichierZurUriz;
    void EcrireCommandes(const std::vector<TypeOctets>&) override { throw EExceptionEcritureCommande(); }
  };
  const std::pair<TRef<IFichierZurUriz>, std::string> LCas[] = {
      {InterfaceDe<IFichierZurUriz>(Creer<TFichierInattendu>(nullptr, ".qvb", std::vector{KFormatBaseQv})), "Exception inattendue sur CommitCommandes"},
      {InterfaceDe<IFichierZurUriz>(Creer<TFichierCommande>(nullptr, ".qvb", std::vector{KFormatBaseQv})), "EExceptionEcritureCommande"},
  };
  for (const auto& [LFichier, LMessage] : LCas) {
    TRef<IEcrivainDirectCommandesModifications> W = InterfaceDe<IEcrivainDirectCommandesModifications>(
        Creer<TEcrivainDirectCommandesModificationsFichierZurUriz>(LFichier, nullptr));
    try {
      W->CommitCommandes({{TypeOctets{1}, TypeActionsCommandeSerialisee{ACS_EcritureDansFichier}}});
      FAIL() << LMessage;
    } catch (const EExceptionArretServeurNecessaire& E) {
      EXPECT_EQ(MessageDe(E), LMessage);
    }
  }
}

TEST_F(ZurUrizTransFichier, FinDechireeAChaqueOctetDeLaDerniereCommande) {
  int64_t LAvantDerniere = 0;
  std::map<std::string, std::map<uint32_t, int32_t>> LAvant;
  Construire(Nom("base"), [&](TCopie& L) {
    L.Eleve(1);
    TRef<ITransactionBase> T = L.B().DebuterTransaction(false);
    L.Salle(2);
    L.Eleve(3);
    T->Commit();
    LAvant = L.Contenu();
    LAvantDerniere = static_cast<int64_t>(fs::file_size(Nom("base")));
    L.Eleve(4);
  });
  const std::string LComplet = test::LireFichier(Nom("base"));
  ASSERT_GT(static_cast<int64_t>(LComplet.size()), LAvantDerniere + 8);
  for (int64_t LCoupe = LAvantDerniere; LCoupe <= static_cast<int64_t>(LComplet.size()); ++LCoupe) {
    {
      std::ofstream F(Nom("coupe"), std::ios::binary | std::ios::trunc);
      F.write(LComplet.data(), LCoupe);
    }
    TCopie LRelue;
    TRef<IResultat> R = LRelue.Lire(Nom("coupe"));
    const bool LEntier = LCoupe == LAvantDerniere || LCoupe == static_cast<int64_t>(LComplet.size());
    EXPECT_EQ(LRelue.Contenu(), LCoupe == static_cast<int64_t>(LComplet.size()) ? FAttendu : LAvant) << LCoupe;
    EXPECT_EQ(CompterContenant(R, "Fin de fichier incomplète"), LEntier ? 0 : 1) << LCoupe;
    ASSERT_TRUE(LRelue.B().EstChargee()) << LCoupe;
    // The tail is cut off, so that the next commits land where they can be read.
    LRelue.Activer();
    LRelue.Eleve(77);
    const auto LApres = LRelue.Contenu();
    LRelue.FBase.reset();
    TCopie LTroisieme;
    EXPECT_FALSE(LTroisieme.Lire(Nom("coupe"))) << LCoupe;
    EXPECT_EQ(LTroisieme.Contenu(), LApres) << LCoupe;
  }
}

// A stream over memory that keeps every write made to it, in order, so that what a crash
// may leave of them can be rebuilt.
class TFluxEnregistre : public TFlux {
public:
  struct TEcriture {
    int64_t Position;
    std::string Octets;
  };
  explicit TFluxEnregistre(const std::string& AOctets) : FMemoire(AOctets) {}
  int64_t Lire(void* ATampon, int64_t ACompte) override { return FMemoire.Lire(ATampon, ACompte); }
  int64_t Ecrire(const void* ATampon, int64_t ACompte) override {
    if (ACompte > 0) FEcritures.push_back({FMemoire.Position(), std::string(static_cast<const char*>(ATampon), ACompte)});
    return FMemoire.Ecrire(ATampon, ACompte);
  }
  int64_t Position() const override { return FMemoire.Position(); }
  void SetPosition(int64_t APosition) override { FMemoire.SetPosition(APosition); }
  int64_t Taille() const override { return FMemoire.Taille(); }
  void SetTaille(int64_t ATaille) override {
    FEcritures.push_back({ATaille, std::string()});
    FMemoire.SetTaille(ATaille);
  }
  std::vector<TEcriture> FEcritures;

private:
  TFluxMemoire FMemoire;
};

// Every state a crash may leave the file in, from AAvant and the writes made to it in
// order: an append may stop at any byte; a few bytes rewritten in place, inside one
// sector, land whole or not at all; an empty write is a cut to that size.
std::vector<std::string> EtatsApresPanne(std::string AAvant, const std::vector<TFluxEnregistre::TEcriture>& AEcritures) {
  std::vector<std::string> L{AAvant};
  for (const auto& [LPosition, LOctets] : AEcritures) {
    if (LOctets.empty()) {
      AAvant.resize(static_cast<size_t>(LPosition));
    } else if (LPosition + static_cast<int64_t>(LOctets.size()) > static_cast<int64_t>(AAvant.size())) {
      AAvant.resize(static_cast<size_t>(LPosition));
      for (size_t P = 1; P < LOctets.size(); ++P) L.push_back(AAvant + LOctets.substr(0, P));
      AAvant += LOctets;
    } else {
      EXPECT_EQ(LPosition / 512, (LPosition + static_cast<int64_t>(LOctets.size()) - 1) / 512);
      AAvant.replace(static_cast<size_t>(LPosition), LOctets.size(), LOctets);
    }
    L.push_back(AAvant);
  }
  return L;
}

TEST_F(ZurUrizTransFichier, CommitInterrompuLuEntierOuPasDuTout) {
  using TEtat = std::map<std::string, std::map<uint32_t, int32_t>>;
  const auto Etat = [](TCopie& L) {
    TEtat E = L.Contenu();
    E["Grille"][0] = L.FTables->FGrille->Duree();
    return E;
  };
  struct Cas {
    const char* Nom;
    std::function<void(TCopie&, uint32_t, uint32_t)> Changer;
  };
  const Cas LCas[] = {
      {"ajout et suppressions",
       [](TCopie& L, uint32_t A5, uint32_t A6) {
         L.Eleve(104);
         const uint32_t LSupprimes[] = {A5, A6};
         L.FTables->FEleves->Supprimer(LSupprimes);
       }},
      {"ajout et paramètre", [](TCopie& L, uint32_t, uint32_t) {
         L.Eleve(104);
         L.FTables->FGrille->SetDuree(90);
       }},
      {"ajout et modification", [](TCopie& L, uint32_t A5, uint32_t) {
         L.Eleve(104);
         L.FTables->FEleves->Modifier(A5, TypeEleve{L.FTables->FEleves->ArticleExistant(A5).Ident, 55});
       }},
  };
  for (const Cas& C : LCas) {
    TEtat LAvant, LApres;
    std::string LFichierAvant;
    std::vector<TFluxEnregistre::TEcriture> LEcritures;
    {
      TCopie L;
      ASSERT_FALSE(L.CreerBase(Nom("base")));
      L.Activer();
      const uint32_t A5 = L.Eleve(5), A6 = L.Eleve(6);
      LAvant = Etat(L);
      LFichierAvant = test::LireFichier(Nom("base"));
      // The commit goes to a stream that remembers its writes instead of the disk.
      IFichierZurUriz& F = L.B().Fichiers();
      TFichierReseau* LDisque = F.GetFichierReseau();
      auto* LFlux = Creer<TFluxEnregistre>(LFichierAvant);
      TFichierReseau* LEnregistre = Creer<TFichierReseau>(LFlux, true);
      F.SetFichierReseau(LEnregistre);
      TRef<ITransactionBase> T = L.B().DebuterTransaction(false);
      C.Changer(L, A5, A6);
      T->Commit();
      LApres = Etat(L);
      LEcritures = LFlux->FEcritures;
      F.SetFichierReseau(LDisque);
      TObjet::Liberer(LEnregistre);
    }
    ASSERT_NE(LAvant, LApres) << C.Nom;
    const std::vector<std::string> LEtats = EtatsApresPanne(LFichierAvant, LEcritures);
    ASSERT_GT(LEtats.size(), 20u) << C.Nom;
    for (size_t I = 0; I < LEtats.size(); ++I) {
      const bool LPremier = I == 0, LDernier = I + 1 == LEtats.size();
      {
        std::ofstream LCoupe(Nom("coupe"), std::ios::binary | std::ios::trunc);
        LCoupe.write(LEtats[I].data(), static_cast<std::streamsize>(LEtats[I].size()));
      }
      TCopie LRelue;
      TRef<IResultat> R = LRelue.Lire(Nom("coupe"));
      ASSERT_TRUE(LRelue.B().EstChargee()) << C.Nom << " " << I;
      EXPECT_EQ(Etat(LRelue), LDernier ? LApres : LAvant) << C.Nom << " " << I;
      EXPECT_EQ(CompterContenant(R, "Fin de fichier incomplète"), LPremier || LDernier ? 0 : 1) << C.Nom << " " << I;
      // What was dropped is cut off: the next commit lands where it is read.
      LRelue.Activer();
      LRelue.Eleve(77);
      const TEtat LSuite = Etat(LRelue);
      LRelue.FBase.reset();
      TCopie LTroisieme;
      EXPECT_FALSE(LTroisieme.Lire(Nom("coupe"))) << C.Nom << " " << I;
      EXPECT_EQ(Etat(LTroisieme), LSuite) << C.Nom << " " << I;
    }
  }
}

// An "MA" in the file whose carrier and record carry an ident of the reserved local range:
// the read stops with that error, as for any command that cannot be played, and the file is
// left as it is.
TEST_F(ZurUrizTransFichier, IdentReserveVenuDuFichierRefuse) {
  constexpr uint32_t KMarque = 0x0BADCAFEu;
  Construire(Nom("base"), [](TCopie& L) {
    L.Eleve(1);
    L.FTables->FEleves->SetCompteurIdent(KMarque - 1);
    L.Eleve(2);
  });
  std::string LOctets = test::LireFichier(Nom("base"));
  const std::string LMarque(reinterpret_cast<const char*>(&KMarque), 4);
  int LRemplaces = 0;
  for (size_t P = LOctets.find(LMarque); P != std::string::npos; P = LOctets.find(LMarque, P), ++LRemplaces)
    LOctets.replace(P, 4, "\xF0\xFF\xFF\xFF");
  ASSERT_EQ(LRemplaces, 2);  // the carrier's ident and the record's
  {
    std::ofstream F(Nom("base"), std::ios::binary | std::ios::trunc);
    F.write(LOctets.data(), static_cast<std::streamsize>(LOctets.size()));
  }
  TCopie LRelue;
  try {
    LRelue.Lire(Nom("base"));
    ADD_FAILURE();
  } catch (const EResultat& E) {
    EXPECT_EQ(CompterContenant(const_cast<EResultat&>(E).GetResultat(), "Eleves : ident réservé aux articles locaux refusé (4294967280)"), 1);
  }
  EXPECT_NE(LRelue.FTables->FEleves->CompteurIdent(), 4294967280u);
  EXPECT_EQ(test::LireFichier(Nom("base")), LOctets);
}

TEST_F(ZurUrizTransFichier, TueAuHasardPendantLesCommits) {
  {
    TCopie L;
    ASSERT_FALSE(L.CreerBase(Nom("base")));
  }
  std::mt19937 LHasard(4242);
  for (int LEssai = 0; LEssai < 12; ++LEssai) {
    int LTube[2];
    ASSERT_EQ(::pipe(LTube), 0);
    const pid_t LEnfant = ::fork();
    ASSERT_GE(LEnfant, 0);
    if (LEnfant == 0) {
      ::close(LTube[0]);
      TCopie L;
      if (L.Lire(Nom("base"))) ::_exit(2);
      L.Activer();
      const int32_t LDepart = static_cast<int32_t>(L.Contenu()["Eleves"].size() / 2);
      for (int32_t I = LDepart + 1; I < LDepart + 100000; ++I) {
        TRef<ITransactionBase> T = L.B().DebuterTransaction(false);
        L.Eleve(I);
        L.Eleve(-I);
        T->Commit();
        // Reported only once the commit is durable.
        if (::write(LTube[1], &I, sizeof(I)) != sizeof(I)) ::_exit(1);
      }
      ::_exit(0);
    }
    ::close(LTube[1]);
    const int LAttendus = 1 + LEssai % 4;
    int32_t LDernier = 0;
    for (int I = 0; I < LAttendus; ++I) ASSERT_EQ(::read(LTube[0], &LDernier, sizeof(LDernier)), static_cast<ssize_t>(sizeof(LDernier)));
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 5000)(LHasard));
    ::kill(LEnfant, SIGKILL);
    int LStatut = 0;
    ::waitpid(LEnfant, &LStatut, 0);
    for (int32_t LLu = 0; ::read(LTube[0], &LLu, sizeof(LLu)) == static_cast<ssize_t>(sizeof(LLu));) LDernier = LLu;
    ::close(LTube[0]);
    ASSERT_TRUE(WIFSIGNALED(LStatut));

    TCopie LRelue;
    TRef<IResultat> R = LRelue.Lire(Nom("base"));
    ASSERT_TRUE(LRelue.B().EstChargee());
    EXPECT_EQ(CompterContenant(R, "Fin de fichier incomplète"), R ? 1 : 0);
    std::set<int32_t> LAges;
    const auto LContenu = LRelue.Contenu();
    if (LContenu.contains("Eleves"))
      for (const auto& [LIdent, LAge] : LContenu.at("Eleves")) LAges.insert(LAge);
    for (int32_t I = 1; I <= LDernier; ++I) ASSERT_TRUE(LAges.contains(I) && LAges.contains(-I)) << I;
    // Nothing torn: every commit is there whole or not at all.
    for (int32_t A : LAges) ASSERT_TRUE(LAges.contains(-A)) << A;
  }
}

}  // namespace
}  // namespace qv
