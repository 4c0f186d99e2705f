#include "model/records/CommandeModification.h"

#include <algorithm>

#include "comm/invocation/ListeProxiesServicesInvocables.h"
#include "core/base/Formater.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "model/records/LectureEcritureCommandes.h"

namespace qv {

namespace {

constexpr TypeActionsCommandeSerialisee KActionsToutes{ACS_EcritureDansFichier, ACS_DiffusionClient};
constexpr uint8_t KTagCommande[7] = {3, 0, 0, 0, 'C', 'M', 'D'};

TZudXi& ZudXiDe(TCustomZudDonnee* ADonnee) {
  auto* L = dynamic_cast<TZudXi*>(ADonnee);
  if (!L) throw EReadError(Formater("La donnée %s n'est pas une table", {ADonnee ? ADonnee->Nom() : std::string()}));
  return *L;
}

IAccesXiClientServeur& TableDe(TZudXi& AZud) {
  if (!AZud.Table()) throw EReadError(Formater("La donnée %s n'a pas de table", {AZud.Nom()}));
  return *AZud.Table();
}

// A count read from the stream, checked against the bytes left at AOctetsParElement each.
int32_t LireCompte(IFormatter& F, int64_t AOctetsParElement, int64_t ARestants) {
  const int32_t L = F.LireInteger();
  if (L < 0 || static_cast<int64_t>(L) * AOctetsParElement > ARestants - 4) LeverErreurLectureFlux();
  return L;
}

}  // namespace

QV_DECLARER_CLASSES_SERIALISABLES(TCommandeModificationArticleElementaire, TCommandeSuppressionArticles,
                                  TCommandeModificationParametreBase, TCommandeNotification);
QV_DECLARER_META_INFO_INTERFACE(IAvecAliasCommande);
QV_DECLARER_META_INFO_INTERFACE(IAliasCommande);
QV_DECLARER_META_INFO_INTERFACE(IFSFichierCommandes);

// ---- TCommandeModification

void TCommandeModification::EcrireContenu(IFormatter& F, TypeClasseFormatSerialisation) {
  F.EcrireString(FZudDonnee ? FZudDonnee->Nom() : std::string());
}

void TCommandeModification::LireContenu(IFormatter& F, TypeClasseFormatSerialisation) {
  FZudDonnee = DonneeDeContexte(F, F.LireString());
}

TCustomZudDonnee* TCommandeModification::DonneeDeContexte(IFormatter& F, const std::string& ANom) {
  TRef<IContexteSerialisation> LContexte = F.GetContexte();
  if (!LContexte) throw Exception("Elément introuvable");
  auto* L = dynamic_cast<TCustomZudDonnee*>(LContexte->GetObjet(ANom));
  if (!L) throw EReadError(Formater("La donnée %s n'est pas une ZudDonnee", {ANom}));
  return L;
}

int64_t TCommandeModification::OctetsRestants(IFormatter& F) { return F.GetStream().Taille() - F.GetStream().Position(); }

TRef<IResultat> TCommandeModification::Executer() { return FZudDonnee ? FZudDonnee->ExecuterCommande(*this) : nullptr; }

// ---- TArticleZudXiSerialise

TArticleZudXiSerialise::TArticleZudXiSerialise(TZudXi& ATable, uint32_t ANumero)
    : TAvecInterfaces(false), FTable(ATable), FConteneur(ATable.CreerConteneurArticle()) {
  if (ANumero != 0) Ident = FTable.ArticleStockeDeNumero(ANumero, *FConteneur);
}

TArticleZudXiSerialise::~TArticleZudXiSerialise() { FTable.LibererConteneurArticle(FConteneur); }

void TArticleZudXiSerialise::EcrireContenu(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  F.EcrireCardinal(Ident);
  FTable.EcrireArticleStocke(F, AFormat, *FConteneur);
}

void TArticleZudXiSerialise::LireContenu(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  Ident = F.LireCardinal();
  FTable.LireArticleStocke(F, AFormat, *FConteneur);
}

// ---- "MA"

TCommandeModificationArticleElementaire::TCommandeModificationArticleElementaire(bool) {}

TCommandeModificationArticleElementaire::TCommandeModificationArticleElementaire(TZudXi& ATable, uint8_t ANature, uint32_t ANumero)
    : TCommandeModificationArticle(&ATable, KActionsToutes),
      FNatureModification(ANature),
      FArticle(Creer<TArticleZudXiSerialise>(ATable, ANumero)) {}

TCommandeModificationArticleElementaire::~TCommandeModificationArticleElementaire() {
  FArticle.reset();
  FFormateurLu.reset();
}

TZudXi& TCommandeModificationArticleElementaire::Table() const { return ZudXiDe(FZudDonnee); }

TArticleZudXiSerialise& TCommandeModificationArticleElementaire::Article() {
  if (FArticle) return *FArticle;
  if (!FFormateurLu) throw Exception("Commande sans article");
  FArticle.reset(Creer<TArticleZudXiSerialise>(Table(), 0));
  FFluxLu->SetPosition(0);
  FArticle->LireContenu(*FFormateurLu, FFormatLu);
  return *FArticle;
}

void TCommandeModificationArticleElementaire::EcrireContenu(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  TCommandeModificationArticle::EcrireContenu(F, AFormat);
  F.EcrireInteger(FNatureModification);
  TFluxMemoire LFlux;
  {
    std::unique_ptr<TBinaryFormatter, TLibererObjet> LFormateur(Creer<TBinaryFormatter>(F.GetEncoding(), &LFlux, false));
    Article().EcrireContenu(*LFormateur, AFormat);
  }
  F.EcrireCardinal(static_cast<uint32_t>(LFlux.Taille()));
  F.EcrireBuffer(LFlux.Octets().data(), LFlux.Taille());
}

void TCommandeModificationArticleElementaire::LireContenu(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  TCommandeModificationArticle::LireContenu(F, AFormat);
  ZudXiDe(FZudDonnee);
  FNatureModification = static_cast<uint8_t>(F.LireInteger());
  const uint32_t LTaille = F.LireCardinal();
  if (LTaille > OctetsRestants(F)) LeverErreurLectureFlux();
  std::vector<uint8_t> LOctets(LTaille);
  F.LireBuffer(LOctets.data(), LTaille);
  FFluxLu.reset(Creer<TFluxMemoire>(std::string_view(reinterpret_cast<const char*>(LOctets.data()), LOctets.size())));
  FFormateurLu.reset(Creer<TBinaryFormatter>(F.GetEncoding(), FFluxLu.get(), false));
  FFormatLu = AFormat;
  FArticle.reset();
}

TRef<IResultat> TCommandeModificationArticleElementaire::AppliquerSurTable(TZudXi& ATable) {
  TArticleZudXiSerialise& L = Article();
  return ATable.TraiterCommandeModificationArticle(L.Conteneur().AdresseValeur(), FNatureModification, L.Ident);
}

// ---- "SB"

TCommandeSuppressionArticles::TCommandeSuppressionArticles(bool) {}

TCommandeSuppressionArticles::TCommandeSuppressionArticles(TZudXi& ATable, TypeNumeros ANumeros)
    : TCommandeModificationArticle(&ATable, KActionsToutes), FNumeros(ANumeros.begin(), ANumeros.end()) {}

void TCommandeSuppressionArticles::EcrireContenu(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  TCommandeModificationArticle::EcrireContenu(F, AFormat);
  IAccesXiClientServeur& LTable = TableDe(ZudXiDe(FZudDonnee));
  F.EcrireInteger(static_cast<int32_t>(FNumeros.size()));
  for (uint32_t N : FNumeros) F.EcrireCardinal(LTable.IdentDeNumeroExistant(N));
}

void TCommandeSuppressionArticles::LireContenu(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  TCommandeModificationArticle::LireContenu(F, AFormat);
  IAccesXiClientServeur& LTable = TableDe(ZudXiDe(FZudDonnee));
  const int32_t LNombre = LireCompte(F, 4, OctetsRestants(F));
  FNumeros.clear();
  // A reserved ident names a local article, which no other station knows: never deleted from outside.
  for (int32_t I = 0; I < LNombre; ++I)
    if (const uint32_t LIdent = F.LireCardinal(); !EstIdentReserve(LIdent))
      if (const uint32_t N = LTable.NumeroDeIdent(LIdent)) FNumeros.push_back(N);
}

TRef<IResultat> TCommandeSuppressionArticles::AppliquerSurTable(TZudXi& ATable) {
  return ATable.TraiterCommandeSuppressionArticles(FNumeros);
}

// ---- "MP"

TCommandeModificationParametreBase::TCommandeModificationParametreBase(bool) {}

TCommandeModificationParametreBase::TCommandeModificationParametreBase(TCustomZudDonnee& AZudDonnee, std::string ANomParametres,
                                                                       int32_t AValeur,
                                                                       const std::vector<TRef<ICustomParametre>>& AParametres)
    : TCommandeModification(&AZudDonnee, KActionsToutes), FNomParametres(std::move(ANomParametres)), FValeur(AValeur) {
  for (const TRef<ICustomParametre>& P : AParametres)
    if (P) FParametres.AddOrSetValue(P->GetNom(), P);
}

void TCommandeModificationParametreBase::EcrireContenu(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  TCommandeModification::EcrireContenu(F, AFormat);
  F.EcrireString(FNomParametres);
  F.EcrireInteger(FValeur);
  F.EcrireInteger(static_cast<int32_t>(FParametres.Count()));
  for (const std::string& LNom : FParametres.Keys()) {
    F.EcrireString(LNom);
    F.EcrireInterface(FParametres.GetParametre(LNom).Get(), TFSElements::Instance());
  }
}

void TCommandeModificationParametreBase::LireContenu(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  TCommandeModification::LireContenu(F, AFormat);
  FNomParametres = F.LireString();
  FValeur = F.LireInteger();
  // A parameter takes at least its name's length and its class name's.
  const int32_t LNombre = LireCompte(F, 8, OctetsRestants(F));
  for (int32_t I = 0; I < LNombre; ++I) {
    const std::string LNom = F.LireString();
    TRef<ICustomParametre> LParametre = Interroger<ICustomParametre>(F.LireInterface(TFSElements::Instance(), ClasseDe<TCustomParametre>()));
    if (!LParametre) throw EReadError(Formater("Paramètre %s illisible", {LNom}));
    LParametre->SetNom(LNom);
    FParametres.AddOrSetValue(LNom, LParametre);
  }
}

// ---- "NO"

TCommandeNotification::TCommandeNotification(bool) {}

TCommandeNotification::TCommandeNotification(TCustomZudDonnee& AZudDonnee, const TGUID& AIdInterface, int32_t AIndiceMethode,
                                             TypeOctets AParametres, TypeOctets ADonneesAnnexes, int32_t AOptionsInvocation,
                                             TypeIdInterlocuteurs ADestinataires, uint32_t AIdentCallback)
    : TAvecInterfaces(&AZudDonnee, TypeActionsCommandeSerialisee{ACS_DiffusionClient}),
      IdInterface(AIdInterface),
      IndiceMethode(AIndiceMethode),
      Parametres(std::move(AParametres)),
      DonneesAnnexes(std::move(ADonneesAnnexes)),
      OptionsInvocation(AOptionsInvocation),
      Destinataires(std::move(ADestinataires)),
      IdentCallback(AIdentCallback) {}

void TCommandeNotification::EcrireContenu(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  TCommandeModification::EcrireContenu(F, AFormat);
  F.EcrireGuid(IdInterface);
  F.EcrireInteger(IndiceMethode);
  F.EcrireBytes(Parametres);
  F.EcrireBytes(DonneesAnnexes);
  F.EcrireInteger(OptionsInvocation);
  F.EcrireInteger(static_cast<int32_t>(Destinataires.size()));
  for (const TGUID& G : Destinataires) F.EcrireGuid(G);
  F.EcrireCardinal(IdentCallback);
}

void TCommandeNotification::LireContenu(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  TCommandeModification::LireContenu(F, AFormat);
  IdInterface = F.LireGuid();
  IndiceMethode = F.LireInteger();
  Parametres = F.LireBytes();
  DonneesAnnexes = F.LireBytes();
  OptionsInvocation = F.LireInteger();
  const int32_t LNombre = LireCompte(F, sizeof(TGUID), OctetsRestants(F));
  Destinataires.resize(static_cast<size_t>(LNombre));
  for (TGUID& G : Destinataires) G = F.LireGuid();
  IdentCallback = F.LireCardinal();
}

void TCommandeNotification::ExecuterNotification(INotifieurCommandes& ANotifieur) {
  if (std::find(Destinataires.begin(), Destinataires.end(), ANotifieur.IdInterlocuteur()) == Destinataires.end()) return;
  if (OptionsInvocation & KOptionInvocationService) {
    try {
      ANotifieur.InvoquerService(IdInterface, IndiceMethode, Parametres, DonneesAnnexes, OptionsInvocation);
    } catch (const EProxyNonRecense_GraveNePasIgnorer&) {
    }
  } else if (OptionsInvocation & KOptionInvocationCallback) {
    if (IndiceMethode == -1)
      ANotifieur.TerminerCallback(IdentCallback);
    else
      ANotifieur.InvoquerCallback(IdentCallback, IndiceMethode, Parametres, OptionsInvocation);
  }
}

// ---- Wire form

namespace {

// Only a zud formatter writes and resolves the aliases of the command classes: another
// formatter is given one over its stream, with its encoding and context.
class TFormateurCommandes {
public:
  explicit TFormateurCommandes(IFormatter& AFormateur) : FFormateur(&AFormateur) {
    if (dynamic_cast<TZudFormatter*>(&AFormateur)) return;
    FPropre.reset(Creer<TZudFormatterCommandes>(AFormateur));
    FPropre->SetContexte(AFormateur.GetContexte());
    FFormateur = FPropre.get();
  }
  IFormatter& operator*() const { return *FFormateur; }

private:
  IFormatter* FFormateur;
  std::unique_ptr<TZudFormatter, TLibererObjet> FPropre;
};

// The alias that opens the command at the position, for messages; the position does not move.
std::string AliasLu(IFormatter& F) {
  TFlux& LFlux = F.GetStream();
  const int64_t LPosition = LFlux.Position();
  std::string L;
  try {
    L = F.LireString();
  } catch (const std::exception&) {
  }
  LFlux.SetPosition(LPosition);
  return L;
}

}  // namespace

void EcrireCommandeFlux(IFormatter& AFormateur, TCommandeModification& ACommande) {
  TFormateurCommandes F(AFormateur);
  TFlux& LFlux = (*F).GetStream();
  try {
    (*F).EcrireString("CMD");
    const int64_t LPositionTaille = LFlux.Position();
    (*F).EcrireInteger(0);
    (*F).EcrireObjet(&ACommande, TFSFichierCommandes::Instance());
    const int64_t LFin = LFlux.Position();
    LFlux.SetPosition(LPositionTaille);
    (*F).EcrireInteger(static_cast<int32_t>(LFin - LPositionTaille - 4));
    LFlux.SetPosition(LFin);
  } catch (const EExceptionEcritureCommande&) {
    throw;
  } catch (const std::exception& E) {
    throw EExceptionEcritureCommande(NouvelleErreur((Formater("EcrireCommande %s : %s", {ACommande.ClassName(), E.what()}))));
  }
}

bool CommandeSuivanteFlux(IFormatter& F) {
  TFlux& LFlux = F.GetStream();
  const int64_t LPosition = LFlux.Position();
  uint8_t LTag[sizeof(KTagCommande)];
  const int64_t LLus = LFlux.Lire(LTag, sizeof(LTag));
  LFlux.SetPosition(LPosition);
  return LLus == static_cast<int64_t>(sizeof(LTag)) && std::equal(LTag, LTag + sizeof(LTag), KTagCommande);
}

namespace {

// The command object, alias and body, of a section that ends at AFin.
TCommandeModification* LireCorpsCommande(IFormatter& F, int64_t AFin, std::string& AAlias) {
  AAlias = AliasLu(F);
  std::unique_ptr<TObjet, TLibererObjet> LObjet(F.LireObjet(TFSFichierCommandes::Instance(), ClasseDe<TCommandeModification>()));
  auto* LCommande = dynamic_cast<TCommandeModification*>(LObjet.get());
  if (!LCommande) LeverErreurLectureFlux();
  if (F.GetStream().Position() != AFin) throw EReadError(Formater("Commande %s : lecture décalée", {AAlias}));
  LObjet.release();
  return LCommande;
}

[[noreturn]] void LeverErreurChargement(const std::string& AAlias, const std::exception& E) {
  TRef<IResultat> LErreur = NouvelleErreur(Formater("LireCommande %s : Erreur chargement", {AAlias}));
  LErreur->AjouterResultat(NouvelleErreur((std::string(E.what()))));
  throw EExceptionLectureStream(LErreur);
}

}  // namespace

TCommandeModification* LireCommandeFlux(IFormatter& AFormateur) {
  TFormateurCommandes F(AFormateur);
  TFlux& LFlux = (*F).GetStream();
  std::string LAlias;
  try {
    if (!CommandeSuivanteFlux(*F)) LeverErreurLectureFlux();
    LFlux.SetPosition(LFlux.Position() + sizeof(KTagCommande));
    const int32_t LTaille = (*F).LireInteger();
    if (LTaille < 0 || LTaille > LFlux.Taille() - LFlux.Position()) LeverErreurLectureFlux();
    return LireCorpsCommande(*F, LFlux.Position() + LTaille, LAlias);
  } catch (const std::exception& E) {
    LeverErreurChargement(LAlias, E);
  }
}

TCommandeModification* LireCorpsCommandeFlux(IFormatter& AFormateur, int64_t ATaille) {
  TFormateurCommandes F(AFormateur);
  TFlux& LFlux = (*F).GetStream();
  std::string LAlias;
  try {
    if (ATaille < 0 || ATaille > LFlux.Taille() - LFlux.Position()) LeverErreurLectureFlux();
    return LireCorpsCommande(*F, LFlux.Position() + ATaille, LAlias);
  } catch (const std::exception& E) {
    LeverErreurChargement(LAlias, E);
  }
}

}  // namespace qv
