#include "model/records/ZudDonnee.h"

#include "core/base/Formater.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "core/serialisation/SerialisateurParametreTableau.h"
#include "model/records/ArticlesInitiaux.h"
#include "model/records/BaseXi.h"
#include "model/records/CommandeModification.h"
#include "model/records/ConvertisseursVersion.h"

namespace qv {

TRef<IResultat> NouvelleErreur(const std::string& AMessage) { return InterfaceDe<IResultat>(Creer<TErreur>(AMessage)); }

namespace {

// The text of a refusing hook, for the messages of a refused write.
std::string TexteHook(const THookXi* AHook) {
  if (!AHook) return std::string();
  if (auto* L = dynamic_cast<const TIndexXi*>(AHook)) return L->ToString();
  return AHook->ClassName();
}

// Runs the four steps of a block, all of them, and collects their errors.
template <class FEtape>
TRef<IResultat> ExecuterEtapes(std::initializer_list<FEtape> AEtapes, const std::string& AMessage) {
  TRef<IResultat> LResultat;
  for (const FEtape& E : AEtapes) AjouterErreur(E().Get(), LResultat, AMessage);
  return LResultat;
}

// A failure of an optional hook of the replay or of the delegate does not stop it.
template <class F>
void SansException(F AAppel) {
  try {
    AAppel();
  } catch (const std::exception&) {
  }
}

}  // namespace

// ---- TCustomZudDonnee

TCustomZudDonnee::TCustomZudDonnee(TRef<IInfosZurUriz> AInfosZurUriz, std::string ANom)
    : TAvecInterfaces(false), FNom(std::move(ANom)), FInfosZurUriz(std::move(AInfosZurUriz)) {}

TCustomZudDonnee::~TCustomZudDonnee() {
  for (const TypeOnDelete& L : OnDelete) L(this);
  FInfosZurUriz = nullptr;
}

void ChangerEnvoiPartiel(IZudEnvoiPartiel& AObjet, bool& AEtat, bool AValeur) {
  if (AValeur == AEtat) return;
  AEtat = AValeur;
  if (AValeur)
    AObjet.ActiverEnvoiPartiel();
  else
    AObjet.DesactiverEnvoiPartiel();
}

void TCustomZudDonnee::SetEnvoiPartiel(bool AValeur) { ChangerEnvoiPartiel(*this, FEnvoiPartiel, AValeur); }

void TCustomZudDonnee::Serialiser(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  PreparerEcriture();
  using FEtape = std::function<TRef<IResultat>()>;
  TRef<IResultat> L = ExecuterEtapes<FEtape>({[&] { return AvantEcriture(F, AFormat); }, [&] { return EcrireEntete(F, AFormat); },
                                              [&] { return EcrireDonnees(F, AFormat); }, [&] { return ApresEcriture(F, AFormat); }},
                                             Formater("Erreur de sérialisation ZudDonnee %s", {FNom}));
  if (L) throw EExceptionSerializationZudDonnee(L);
}

void TCustomZudDonnee::Deserialiser(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  using FEtape = std::function<TRef<IResultat>()>;
  TRef<IResultat> L = ExecuterEtapes<FEtape>({[&] { return AvantLecture(F, AFormat); }, [&] { return LireEntete(F, AFormat); },
                                              [&] { return LireDonnees(F, AFormat); }, [&] { return ApresLecture(F, AFormat); }},
                                             Formater("Erreur de désérialisation ZudDonnee %s", {FNom}));
  if (L) throw EExceptionDeserializationZudDonnee(L);
}

// ---- TCustomZudTable

TCustomZudTable::TCustomZudTable(TRef<IInfosZurUriz> AInfosZurUriz, std::string ANom, std::initializer_list<uint32_t> AVersion,
                                 TRef<IChiffreurBase> AChiffreurBase, bool APersistanceChiffree)
    : TCustomZudDonnee(std::move(AInfosZurUriz), std::move(ANom)) {
  SetVersion(AVersion);
  FInfosArticle.ChiffreurBase = std::move(AChiffreurBase);
  FInfosArticle.PersistanceChiffree = APersistanceChiffree;
  if (!APersistanceChiffree) return;
  FFluxChiffrement.reset(Creer<TFluxMemoire>());
  FFormateurChiffrement.reset(Creer<TBinaryFormatter>(TEncodage::UTF8(), FFluxChiffrement.get(), false));
}

TCustomZudTable::~TCustomZudTable() {
  FFormateurChiffrement.reset();
  if (FConteneur) LibererConteneurArticle(std::exchange(FConteneur, nullptr));
}

ISerialisateurParametre& TCustomZudTable::Serialisateur() {
  if (!FSerialisateur) FSerialisateur = SerialisateurArticle(FInfosArticle);
  if (!FSerialisateur) throw Exception(Formater("Pas de sérialisateur d'article pour %s", {Nom()}));
  return *FSerialisateur;
}

TConteneurParametre& TCustomZudTable::Conteneur() {
  if (!FConteneur) FConteneur = CreerConteneurArticle();
  return *FConteneur;
}

TConteneurParametre* TCustomZudTable::CreerConteneurArticle() { return Serialisateur().CreerConteneur(ClassName()); }

void TCustomZudTable::LibererConteneurArticle(TConteneurParametre* AConteneur) { Serialisateur().LibererConteneur(AConteneur, true); }

TRef<ISerialisateurParametre> TCustomZudTable::SerialisateurDeType(const TInfoType& AType) { return SerialisateurDepuisType(AType); }

void TCustomZudTable::EcrireArticleStocke(IFormatter& F, TypeClasseFormatSerialisation AFormat, TConteneurParametre& AStocke) {
  if (!FInfosArticle.PersistanceChiffree) return Serialisateur().EcrireValeur(AStocke, F, AFormat, false);
  try {
    FFluxChiffrement->SetTaille(0);
    FFormateurChiffrement->SetEncoding(F.GetEncoding());
    Serialisateur().EcrireValeur(AStocke, *FFormateurChiffrement, AFormat, false);
    const TypeOctets LClair = FFluxChiffrement->Octets();
    FFluxChiffrement->SetTaille(0);
    F.EcrireBytes(FInfosArticle.ChiffreurBase->Chiffrer(LClair));
  } catch (const std::exception& E) {
    FFluxChiffrement->SetTaille(0);
    throw EExceptionEcritureFichier(NouvelleErreur(E.what()));
  }
}

void TCustomZudTable::LireArticleStocke(IFormatter& F, TypeClasseFormatSerialisation AFormat, TConteneurParametre& AStocke) {
  if (!FInfosArticle.PersistanceChiffree) return Serialisateur().LireValeur(AStocke, F, AFormat, false);
  try {
    const TypeOctets LClair = FInfosArticle.ChiffreurBase->Dechiffrer(F.LireBytes(), KGenreChiffreurLecture);
    FFluxChiffrement->SetTaille(0);
    FFluxChiffrement->Ecrire(LClair.data(), static_cast<int64_t>(LClair.size()));
    FFluxChiffrement->SetPosition(0);
    FFormateurChiffrement->SetEncoding(F.GetEncoding());
    Serialisateur().LireValeur(AStocke, *FFormateurChiffrement, AFormat, false);
    FFluxChiffrement->SetTaille(0);
  } catch (const std::exception&) {
    FFluxChiffrement->SetTaille(0);
    throw EExceptionLectureFichier(nullptr);
  }
}

// ---- IAccesXiClientServeur

uint32_t IAccesXiClientServeur::IdentDeNumeroExistant(uint32_t ANumero) {
  if (ANumero == 0) return 0;
  const void* L = TCustomXi::ContenuDeNumero(&Xi(), ANumero);
  const uint32_t LIdent = L ? IdentDeArticle(L) : 0;
  if (LIdent == 0) throw EExceptionArticleInexistant(&Xi(), ANumero);
  return LIdent;
}

uint32_t IAccesXiClientServeur::NumeroDeIdentExistant(uint32_t AIdent) {
  if (AIdent == 0) return 0;
  const uint32_t L = NumeroDeIdent(AIdent);
  if (L == 0) throw EExceptionArticleInexistant(&Xi(), AIdent);
  return L;
}

// ---- TActionPostLectureArticle

TRef<IResultat> TActionPostLectureArticle::DoExecuter(uint32_t ANumeroArticle) {
  if (!FActif) return nullptr;
  try {
    return Executer(ANumeroArticle);
  } catch (const Exception& E) {
    return NouvelleErreur("Exception TActionPostLectureArticle.DoExecuter" + E.Message());
  }
}

QV_DECLARER_CLASSES_SERIALISABLES(TErreurAbandonLectureArticle);

// ---- TZudXi

TZudXi::TZudXi(TRef<IInfosZurUriz> AInfosZurUriz, IAccesXiClientServeur* ATable, std::string ANom,
               TRef<ISessionDeTravail> ASessionDeTravail, std::initializer_list<uint32_t> AVersion, int32_t ATailleMoyenne,
               bool AEnregistrerOffsets, TRef<IChiffreurBase> AChiffreurBase, bool APersistanceChiffree)
    : TAvecInterfaces(std::move(AInfosZurUriz), std::move(ANom), AVersion, std::move(AChiffreurBase), APersistanceChiffree),
      FTable(ATable),
      FSessionDeTravail(std::move(ASessionDeTravail)),
      FArticlesParBloc(std::max<uint32_t>(16384u / static_cast<uint32_t>(std::max(ATailleMoyenne, 0) + 4), 1u)),
      FEnregistrerOffsets(AEnregistrerOffsets) {
  if (EstDelegue()) FTable->SetDelegueModifications(this);
}

TZudXi::~TZudXi() {
  FActionsPostLecture.clear();
  if (EstDelegue()) FTable->SetDelegueModifications(nullptr);
}

bool TZudXi::EstDelegue() const {
  return FTable && !(InfosZurUriz() && (InfosZurUriz()->Options() & KOptionZurUrizAuxiliaire) != 0);
}

bool TZudXi::EnLecture() { return InfosZurUriz() && EtatPresent(InfosZurUriz()->Etats(), KEtatZurUrizLecture); }

void TZudXi::AjouterActionPostLecture(TActionPostLectureArticle* AAction) { FActionsPostLecture.emplace_back(AAction); }

std::string TZudXi::NomClasseTable() { return FTable ? FTable->Xi().ClassName() : std::string(); }

std::string TZudXi::MessageArticleInexistant() { return Formater("Article inexistant %s (%s)", {Nom(), ClassName()}); }

void TZudXi::ErreurConversion(TRef<IResultat>& AResultat, const std::string& AMessage) {
  if (!AResultat) AResultat = NouvelleErreur(Formater("Erreur conversion déserialisation %s (%s)", {Nom(), ClassName()}));
  AResultat->AjouterResultat(NouvelleErreur(AMessage));
}

void TZudXi::ErreurConversionSerialisation(TRef<IResultat>& AResultat, const std::string& AMessage) {
  if (!AResultat) AResultat = NouvelleErreur(Formater("Erreur conversion sérialisation %s", {Nom()}));
  AResultat->AjouterResultat(NouvelleErreur(AMessage));
}

void TZudXi::PreparerEcriture() {
  // In partial mode only the idents that still name an article are written: the count
  // must be theirs, or a reader would take the next block for articles.
  if (!GetEnvoiPartiel()) {
    FNombreArticles = NombreArticlesTable();
    return;
  }
  FNombreArticles = 0;
  if (!FTable) return;
  for (int32_t I = 0; I < FIdentsEnvoiPartiel.Count(); ++I)
    if (FTable->NumeroDeIdent(FIdentsEnvoiPartiel.GetValue(I)) != 0) ++FNombreArticles;
}

TRef<IResultat> TZudXi::EcrireEntete(IFormatter& F, TypeClasseFormatSerialisation) {
  const uint32_t LEntete[2] = {FTable ? FTable->CompteurIdent() : 0, FNombreArticles};
  F.EcrireBuffer(LEntete, sizeof(LEntete));
  return nullptr;
}

TRef<IResultat> TZudXi::LireEntete(IFormatter& F, TypeClasseFormatSerialisation) {
  uint32_t LEntete[2];
  F.LireBuffer(LEntete, sizeof(LEntete));
  FNombreArticles = LEntete[1];
  if (FTable && FTable->Xi().NombreArticles() > 0 && FNombreArticles > 0)
    throw EExceptionLectureFichier(NouvelleErreur("Lecture table contenant des articles"));
  if (!FTable) return nullptr;
  // A counter in the reserved range would give local idents to the next articles; the
  // articles read raise it again to their greatest ident.
  if (EstIdentReserve(LEntete[0])) {
    FTable->SetCompteurIdent(0);
    return NouvelleErreur(Formater("%s : compteur d'idents réservé aux articles locaux ignoré (%u)", {Nom(), LEntete[0]}));
  }
  FTable->SetCompteurIdent(LEntete[0]);
  return nullptr;
}

TRef<IResultat> TZudXi::EcrireDonnees(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  if (!FTable) return nullptr;
  TRef<IResultat> LResultat;
  const std::string LMessage = Formater("Erreur écriture données de la table %s", {Nom()});
  if (GetEnvoiPartiel()) {
    for (int32_t I = 0; I < FIdentsEnvoiPartiel.Count(); ++I)
      if (const uint32_t N = FTable->NumeroDeIdent(FIdentsEnvoiPartiel.GetValue(I)))
        AjouterErreur(EcrireArticle(F, AFormat, N, 0).Get(), LResultat, LMessage);
    return LResultat;
  }
  uint32_t LEcrits = 0;
  for (uint32_t N : FTable->NumerosParIdent()) {
    ++LEcrits;
    AjouterErreur(EcrireArticle(F, AFormat, N, static_cast<int32_t>(LEcrits)).Get(), LResultat, LMessage);
  }
  if (LEcrits != FNombreArticles) throw EExceptionEcritureFichier(NouvelleErreur("Erreur nombre articles écrits"));
  return LResultat;
}

void TZudXi::RapporterArticle(int64_t ADebut, int64_t AFin, uint32_t AIdent, int32_t AOrdinal) {
  if (!FDefinitionsBlocs) return;
  const TypeZudDonneeRapportee LDonnee{Nom(), static_cast<int32_t>(FArticlesParBloc), FEnregistrerOffsets};
  FDefinitionsBlocs->ArticleTraite(LDonnee, ADebut, AFin, AIdent, AOrdinal, static_cast<int32_t>(FNombreArticles));
}

void TZudXi::TracerArticleNonEcrit(uint32_t ANumero) {
  if (!BaseXi) return;
  TRef<ITraceurArticleNonEcrit> LTraceur;
  if (!BaseXi->Extensions().TryGet(LTraceur) || !LTraceur) return;
  // Tracing is a diagnosis: it never stops the write.
  SansException([&] { LTraceur->Tracer(*this, ANumero); });
}

TRef<IResultat> TZudXi::EcrireArticle(IFormatter& F, TypeClasseFormatSerialisation AFormat, uint32_t ANumero,
                                      int32_t AOrdinal) {
  const void* LArticle = TCustomXi::ContenuDeNumero(&FTable->Xi(), ANumero);
  if (!LArticle) {
    F.EcrireCardinal(KMarqueurArticleNonEcrit);
    TracerArticleNonEcrit(ANumero);
    return NouvelleErreur("Demande écriture article inexistant");
  }
  TRef<IResultat> LResultat;
  const uint32_t LIdent = FTable->IdentDeArticle(LArticle);
  try {
    if (EstIdentReserve(LIdent))
      throw EExceptionSerialisationArticle(NouvelleErreur("Article local pour " + NomClasseTable()));
    Serialisateur().RazValeur(Conteneur().AdresseValeur(), true);
    if (TRef<IResultat> L = ConvertirVersStocke(LArticle, Conteneur().AdresseValeur(), 1, ANumero)) {
      std::unique_ptr<Exception> LException(L->CreerException());
      const bool LSerialisation = dynamic_cast<EExceptionSerialisationArticle*>(LException.get()) != nullptr;
      LResultat = NouvelleErreur((LSerialisation ? "" : "Exception = ") + LException->Message());
    }
  } catch (const EExceptionSerialisationArticle& E) {
    LResultat = NouvelleErreur(E.Message());
  } catch (const std::exception& E) {
    LResultat = NouvelleErreur(std::string("Exception = ") + E.what());
  }
  const int64_t LDebut = F.GetStream().Position();
  F.EcrireCardinal(LResultat ? KMarqueurArticleNonEcrit : KMarqueurArticleEcrit);
  if (!LResultat) EcrireArticleStocke(F, AFormat, Conteneur());
  RapporterArticle(LDebut, F.GetStream().Position(), LIdent, AOrdinal);
  return LResultat;
}

TRef<IResultat> TZudXi::LireDonnees(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  TRef<IResultat> LResultat;
  const std::string LMessage = Formater("LireDonnee %s : Erreur chargement", {Nom()});
  for (uint32_t I = 1; I <= FNombreArticles; ++I) {
    TRef<IResultat> L = LireArticle(F, AFormat, static_cast<int32_t>(I));
    if (L && (!LResultat || LResultat->NbResultats() < KMaxErreursLectureBloc)) AjouterErreur(L.Get(), LResultat, LMessage);
  }
  return LResultat;
}

TRef<IResultat> TZudXi::LireArticle(IFormatter& F, TypeClasseFormatSerialisation AFormat, int32_t AOrdinal) {
  if (!FTable) return LireArticleDansTable(F, AFormat, nullptr, AOrdinal);
  const TBufferTmpXi LTmp(FTable->Xi());
  return LireArticleDansTable(F, AFormat, LTmp.Get(), AOrdinal);
}

TRef<IResultat> TZudXi::LireArticleDansTable(IFormatter& F, TypeClasseFormatSerialisation AFormat, void* ABuffer,
                                             int32_t AOrdinal) {
  const int64_t LDebut = F.GetStream().Position();
  const uint32_t LMarqueur = F.LireCardinal();
  if (LMarqueur == KMarqueurArticleNonEcrit) {
    // The blocks would no longer match the records: the definitions stop here.
    if (FDefinitionsBlocs) FDefinitionsBlocs->SetActif(false);
    if (InfosZurUriz()) InfosZurUriz()->AjouterEtat(KEtatZurUrizArticleNonEcrit);
    return NouvelleErreur(Formater("%s - Article non écrit", {Nom()}));
  }
  if (LMarqueur != KMarqueurArticleEcrit)
    throw EExceptionLectureFichier(NouvelleErreur(Formater("%s - Canary article non vérifié (décalage ?)", {Nom()})));
  TRef<IResultat> LResultat;
  const std::string LMessage = Formater("LireArticle %s : Erreur de convertion", {Nom()});
  try {
    LireArticleStocke(F, AFormat, Conteneur());
    if (!FTable) return nullptr;
    FTable->Xi().TraiterArticleLu(ABuffer);
    for (auto& A : FActionsPostLecture) A->Init();
    TRef<IResultat> LConversion = ConvertirDepuisStocke(Conteneur().AdresseValeur(), ABuffer, 0);
    const uint32_t LIdent = FTable->IdentDeArticle(ABuffer);
    RapporterArticle(LDebut, F.GetStream().Position(), LIdent, AOrdinal);
    if (Interroger<IAbandonLectureArticle>(LConversion)) return nullptr;
    AjouterErreur(LConversion.Get(), LResultat, LMessage);
    if (LIdent == 0) {
      AjouterErreur(NouvelleErreur(Formater("LireArticle %s : Ident = 0", {Nom()})).Get(), LResultat, LMessage);
      return LResultat;
    }
    if (EstIdentReserve(LIdent)) {
      AjouterErreur(NouvelleErreur(MessageIdentReserve(LIdent)).Get(), LResultat, LMessage);
      return LResultat;
    }
    if (FTable->CompteurIdent() < LIdent) FTable->SetCompteurIdent(LIdent);
    uint32_t LNumero = FTable->Xi().AjouterArticle(ABuffer);
    THookXi* LRefus = FTable->Xi().HookRefus();
    if (LNumero == 0 && LRefus && LRefus->CorrigerRefus(ABuffer)) LNumero = FTable->Xi().AjouterArticle(ABuffer);
    if (LNumero == 0) {
      const std::string LTexte =
          Formater("LireArticle %s : Erreur de création - %s", {Nom(), TexteHook(LRefus)});
      AjouterErreur(NouvelleErreur(LTexte).Get(), LResultat, LTexte);
      return LResultat;
    }
    TRef<IResultat> LApres = ApresLectureArticle(Conteneur().AdresseValeur(), LNumero, ABuffer);
    for (auto& A : FActionsPostLecture) AjouterErreur(A->DoExecuter(LNumero).Get(), LResultat, LMessage);
    AjouterErreur(LApres.Get(), LResultat, LMessage);
  } catch (const EExceptionDeserialisationArticle& E) {
    AjouterErreur(NouvelleErreur(E.Message()).Get(), LResultat, LMessage);
  }
  return LResultat;
}

TRef<IResultat> TZudXi::ApresLecture(IFormatter&, TypeClasseFormatSerialisation) {
  if (!FTable) return nullptr;
  if (BaseXi)
    BaseXi->CreerArticlesInitiaux(FTable->ClasseTable(),
                                  InfosZurUriz() && InfosZurUriz()->ArticlesInitiauxEnVerificationSeule());
  if (!Convertisseurs) return nullptr;
  TRef<IResultat> LResultat;
  AjouterErreur(Convertisseurs->TraiterPostTable(FTable->ClasseTable()).Get(), LResultat,
                Formater("Erreur convertisseurs PostTable %s", {Nom()}));
  return LResultat;
}

uint32_t TZudXi::ArticleStockeDeNumero(uint32_t ANumero, TConteneurParametre& AConteneur) {
  const void* LArticle = FTable ? TCustomXi::ContenuDeNumero(&FTable->Xi(), ANumero) : nullptr;
  if (!LArticle) return 0;
  const uint32_t LIdent = FTable->IdentDeArticle(LArticle);
  Serialisateur().RazValeur(AConteneur.AdresseValeur(), true);
  ConvertirVersStocke(LArticle, AConteneur.AdresseValeur(), 1, ANumero);
  return LIdent;
}

TypeChaineChiffree TZudXi::RechiffrerChaine(const TypeZudChaineChiffree& AStocke) {
  if (!InfosArticle().ChiffreurBase) throw Exception(Formater("Pas de chiffreur pour la table %s", {Nom()}));
  return AStocke.EnChaineChiffree(InfosArticle().ChiffreurBase);
}

void TZudXi::VerifierConflitArticlesInitiaux() {
  if (!BaseXi) return;
  const auto* LSuivi = BaseXi->ObjetsParClasse().Get<TGestionArticlesInitiauxEtCommandes>(true);
  if (!LSuivi || LSuivi->EstSansArticlesInitiaux(FTable->ClasseTable())) return;
  throw EExceptionLectureConflitCommandeCreationArticleInitial(NouvelleErreur(
      Formater("Conflit entre une commande de création (%s) et les articles initiaux de la table %s",
               {Nom(), NomClasseTable()})));
}

TRef<IResultat> TZudXi::ExecuterCommande(TCommandeModification& ACommande) {
  auto* L = dynamic_cast<TCommandeModificationArticle*>(&ACommande);
  return L ? L->AppliquerSurTable(*this) : nullptr;
}

std::string TZudXi::MessageIdentReserve(uint32_t AIdent) {
  return Formater("%s : ident réservé aux articles locaux refusé (%u)", {Nom(), AIdent});
}

// Only the station that made a local article knows it: an outside command naming such an
// ident is hostile or damaged. Read from the file it is left out with its error; played
// live, the copy could no longer follow the server.
TRef<IResultat> TZudXi::RefuserIdentReserve(uint32_t AIdent, bool ALecture) {
  TRef<IResultat> L = NouvelleErreur(MessageIdentReserve(AIdent));
  if (!ALecture) throw EExceptionArretClientNecessaire(L);
  return L;
}

TRef<IResultat> TZudXi::TraiterCommandeModificationArticle(const void* AStocke, uint8_t ANature, uint32_t AIdent) {
  if (!FTable) return nullptr;
  const bool LLecture = EnLecture();
  if (LLecture && ANature == 0) VerifierConflitArticlesInitiaux();
  TCustomXi& LXi = FTable->Xi();
  if (EstIdentReserve(AIdent)) return RefuserIdentReserve(AIdent, LLecture);
  uint32_t LNumero = 0;
  if (ANature == 1) {
    LNumero = FTable->NumeroDeIdent(AIdent);
    if (LNumero == 0) return nullptr;
  }
  const TBufferTmpXi LTmp(LXi);
  void* LBuffer = LTmp.Get();
  if (ANature == 0)
    LXi.TraiterArticleLu(LBuffer);
  else
    LXi.LireArticle(LNumero, LBuffer);
  TRef<IResultat> LResultat = ConvertirDepuisStocke(AStocke, LBuffer, ANature);
  if (!LLecture && ANature == 0 && LResultat)
    throw EExceptionArretClientNecessaire(NouvelleErreur(LResultat->GetMessage()));
  if (const uint32_t LIdentArticle = FTable->IdentDeArticle(LBuffer); EstIdentReserve(LIdentArticle))
    return RefuserIdentReserve(LIdentArticle, LLecture);
  if (!LLecture) {
    if (ANature == 0) SansException([&] { AvantCreationArticle(LBuffer); });
    if (ANature == 1) SansException([&] { AvantModificationArticle(LNumero, LBuffer); });
  }
  if (ANature > 1) return LResultat;
  const uint32_t LIdent = FTable->IdentDeArticle(LBuffer);
  if (ANature == 0) {
    LNumero = LXi.AjouterArticle(LBuffer);
    if (LNumero == 0)
      return NouvelleErreur(Formater("Impossible de créer un article (%s) - Erreur = %d", {Nom(), -LXi.CodeResultat()}));
    if (FTable->CompteurIdent() < LIdent) FTable->SetCompteurIdent(LIdent);
  } else {
    if (FTable->CompteurIdent() < LIdent) FTable->SetCompteurIdent(LIdent);
    if (!FTable->ModifierArticleControle(LNumero, LBuffer, 1))
      return NouvelleErreur(Formater("Impossible de modifier un article (%s) - Erreur = %d", {Nom(), -LXi.CodeResultat()}));
  }
  if (LLecture)
    ApresLectureArticle(AStocke, LNumero, LBuffer);
  else if (ANature == 0)
    SansException([&] { ApresCreationArticle(LNumero); });
  else
    SansException([&] { ApresModificationArticle(LNumero); });
  return LResultat;
}

TRef<IResultat> TZudXi::TraiterCommandeSuppressionArticles(TypeNumeros ANumeros) {
  if (!FTable) return nullptr;
  const bool LLecture = EnLecture();
  if (!LLecture) SansException([&] { AvantSuppressionArticles(ANumeros); });
  if (!FTable->Xi().SupprimerArticles(ANumeros)) {
    const char* LFormat = ANumeros.size() > 1 ? "Impossible de supprimer des articles (%s) - Erreur = %d"
                                              : "Impossible de supprimer un article (%s) - Erreur = %d";
    return NouvelleErreur(Formater(LFormat, {Nom(), -FTable->Xi().CodeResultat()}));
  }
  if (!LLecture) SansException([&] { ApresSuppressionArticles(ANumeros); });
  return nullptr;
}

void TZudXi::CommencerSession() {
  if (FSessionDeTravail) FSessionDeTravail->Commencer();
}

uint32_t TZudXi::Ajouter(const void* ARecord) {
  TCustomXi& LXi = FTable->Xi();
  const TBufferTmpXi LTmp(LXi);
  void* LBuffer = LTmp.Get();
  LXi.CopierContenu(ARecord, LBuffer);
  const uint32_t LIdent = FTable->CompteurIdent() + 1;
  if (EstIdentReserve(LIdent) || LIdent == 0)
    throw EResultat(NouvelleErreur(Formater("Création impossible (%s) : plus d'ident disponible", {Nom()})));
  FTable->AffecterIdent(LBuffer, LIdent);
  AvantCreationArticle(LBuffer);
  const uint32_t LNumero = LXi.AjouterArticle(LBuffer);
  if (LNumero == 0) {
    std::string LMessage = Formater("Création impossible (%s)", {Nom()});
    if (LXi.CodeResultat() == KResultatCreationRefusee && LXi.HookRefus()) LMessage += " : " + TexteHook(LXi.HookRefus());
    throw EResultat(NouvelleErreur(LMessage));
  }
  FTable->SetCompteurIdent(LIdent);
  ArticleCree(LNumero);
  CommencerSession();
  ApresCreationArticle(LNumero);
  LXi.LireArticle(LNumero, const_cast<void*>(ARecord));
  return LNumero;
}

void TZudXi::Modifier(uint32_t ANumero, const void* ARecord) {
  TCustomXi& LXi = FTable->Xi();
  AvantModificationArticle(ANumero, ARecord);
  if (!FTable->ModifierArticleControle(ANumero, ARecord, 1)) {
    std::string LMessage = Formater("Modification impossible (%s)", {Nom()});
    if (LXi.CodeResultat() == KResultatModificationRefusee && LXi.HookRefus()) LMessage += " : " + TexteHook(LXi.HookRefus());
    throw EResultat(NouvelleErreur(LMessage));
  }
  ArticleModifie(ANumero);
  CommencerSession();
  ApresModificationArticle(ANumero);
  LXi.LireArticle(ANumero, const_cast<void*>(ARecord));
}

void TZudXi::Supprimer(TypeNumeros ANumeros) {
  std::exception_ptr LExceptionAvant;
  try {
    AvantSuppressionArticles(ANumeros);
  } catch (...) {
    LExceptionAvant = std::current_exception();
  }
  ArticlesSupprimes(ANumeros);
  if (!FTable->Xi().SupprimerArticles(ANumeros)) throw EResultat(NouvelleErreur(Formater("Suppression impossible (%s)", {Nom()})));
  CommencerSession();
  ApresSuppressionArticles(ANumeros);
  if (LExceptionAvant) std::rethrow_exception(LExceptionAvant);
}

// ---- TPersistanceBidonPourIdentsAuto

uint32_t TPersistanceBidonPourIdentsAuto::Ajouter(const void* ARecord) {
  const TBufferTmpXi LTmp(FTable);
  FTable.CopierContenu(ARecord, LTmp.Get());
  // Puts the counter back when the creation is refused.
  const uint32_t LNumero = FTable.AjouterArticleAvecNouvelIdent(LTmp.Get());
  if (LNumero == 0) throw EExceptionCreationImpossible(&FTable);
  return LNumero;
}

void TPersistanceBidonPourIdentsAuto::Modifier(uint32_t ANumero, const void* ARecord) {
  if (!FTable.ModifierArticleControle(ANumero, ARecord, KModifReferenceValideAcceptee)) throw EExceptionModificationImpossible();
}

void TPersistanceBidonPourIdentsAuto::Supprimer(TypeNumeros ANumeros) {
  if (!FTable.TCustomXi::SupprimerArticles(ANumeros)) throw EExceptionArticleInexistant(&FTable, ANumeros.empty() ? 0 : ANumeros[0]);
}

}  // namespace qv
