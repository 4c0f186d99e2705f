#include "core/serialisation/InfoServiceInvocable.h"

#include <cstring>

#include "core/base/Comparaisons.h"

namespace qv {
namespace {

const char KIncompatibles[] = "Les types sérialisateurs de paramètres sont incompatibles.";
const char KOptionsInattendues[] = "Accès refusé, les options de sécurité de communication n'ont pas les valeurs attendues.";
constexpr uint32_t KMasqueOptionsLibres = 0x181090;
constexpr uint32_t KOptionsAssouplissantes = 0x100090;

// A count read from outside: never more items than bytes left, nor than a sane cap.
int32_t CompteLu(IFormatter& AFormateur, int32_t ACap) {
  const int32_t N = AFormateur.LireEntier();
  if (N < 0 || N > ACap || N > AFormateur.GetStream().Restant()) throw EReadError("Erreur de lecture du flux");
  return N;
}

bool MemeNomSansCasse(const std::string& A, const std::string& B) {
  return ComparerSelonLocale(A, B, NORM_IGNORECASE) == 0;
}

void Element(IFormatter& F, const char* ANom, auto AEcrire) {
  F.EcrireDebutElement(ANom);
  AEcrire();
  F.EcrireFinElement();
}

void EcrireModes(IFormatter& F, const char* ANom, TypeModesParametre AModes) {
  Element(F, ANom, [&] {
    for (uint8_t M = mpEntrant; M <= mpRegles32En64; ++M)
      if (AModes.Contient(static_cast<TypeModeParametre>(M)))
        Element(F, "Mode", [&] {
          const auto V = static_cast<TypeModeParametre>(M);
          F.EcrireValeur(&V, 0, InfoType<TypeModeParametre>());
        });
  });
}

TypeModesParametre ModesDeOctet(uint8_t AOctet) {
  TypeModesParametre L;
  L.Octets()[0] = AOctet & 0x0F;
  return L;
}

TRef<ISerialisateurParametre> SerialisateurLu(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  TRef<IInterface> LObjet = AFormateur.LireInterface(AFormat);
  if (!LObjet) return nullptr;
  TRef<ISerialisateurParametre> L = Interroger<ISerialisateurParametre>(LObjet);
  if (!L) throw EConvertError("Transtypage incorrect");
  return L;
}

}  // namespace

// ---- Parameter

void TInfoParametreServiceInvocable::DefinirSerialisateur(TRef<ISerialisateurParametre> ASerialisateur) {
  if (ASerialisateur && Serialisateur && !ASerialisateur->EstCompatible(Serialisateur.Get())) throw Exception(KIncompatibles);
  Serialisateur = std::move(ASerialisateur);
}

void* TInfoParametreServiceInvocable::GetAdresseValeur(void* AFrame) const {
  void* LPlace = static_cast<uint8_t*>(AFrame) + Offset;
  return Modes.Contient(mpParReference) ? *static_cast<void**>(LPlace) : LPlace;
}

void TInfoParametreServiceInvocable::SetAdresseValeur(void* AFrame, void* AAdresse) const {
  std::memcpy(static_cast<uint8_t*>(AFrame) + Offset, &AAdresse, sizeof AAdresse);
}

void TInfoParametreServiceInvocable::Serialiser(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  F.EcrireString(Nom);
  F.EcrireByte(ModesAPriori.Octets()[0]);
  F.EcrireInterface(Serialisateur.Get(), AFormat);
  F.EcrireBoolean(NePasLibererLaValeur);
  F.EcrireBoolean(PlusieursParametres);
}

void TInfoParametreServiceInvocable::LireSerialisateurEtDrapeaux(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  Serialisateur = SerialisateurLu(F, AFormat);
  NePasLibererLaValeur = F.LireBoolean();
  PlusieursParametres = F.LireBoolean();
}

void TInfoParametreServiceInvocable::Deserialiser(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  Nom = F.LireString();
  ModesAPriori = ModesDeOctet(F.LireByte());
  LireSerialisateurEtDrapeaux(F, AFormat);
}

void TInfoParametreServiceInvocable::EcrireV1(IFormatter& F, TypeClasseFormatSerialisation AFormat, int32_t AOffset) {
  F.EcrireString(Nom);
  F.EcrireEntier(AOffset);
  F.EcrireByte(Modes.Octets()[0]);
  F.EcrireInterface(Serialisateur.Get(), AFormat);
  F.EcrireBoolean(NePasLibererLaValeur);
  F.EcrireBoolean(PlusieursParametres);
}

void TInfoParametreServiceInvocable::SerialiserGeneriqueV1(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  EcrireV1(F, AFormat, Offset == 0 ? 0 : Offset - 8);
}

void TInfoParametreServiceInvocable::SerialiserSousParametre(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  EcrireV1(F, AFormat, Offset);
}

void TInfoParametreServiceInvocable::DeserialiserGeneriqueV1(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  Nom = F.LireString();
  F.LireEntier();
  ModesAPriori = ModesDeOctet(F.LireByte());
  LireSerialisateurEtDrapeaux(F, AFormat);
}

void TInfoParametreServiceInvocable::Decrire(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  Element(F, "Classe", [&] { F.EcrireString(ClassName()); });
  Element(F, "Nom", [&] { F.EcrireString(Nom); });
  Element(F, "Offset", [&] { F.EcrireEntier(Offset); });
  EcrireModes(F, "ModesAPriori", ModesAPriori);
  EcrireModes(F, "Modes", Modes);
  Element(F, "Serialisateur", [&] {
    if (TRef<IFSPourTrace> L = Interroger<IFSPourTrace>(Serialisateur)) L->Decrire(F, AFormat);
  });
  Element(F, "NePasLibererLaValeur", [&] { F.EcrireBoolean(NePasLibererLaValeur); });
  Element(F, "PlusieursParametres", [&] { F.EcrireBoolean(PlusieursParametres); });
}

// ---- List

int32_t TypeListeInfoParametresServiceInvocable::CreerInfoParametres(int32_t ANombre) {
  const auto LPremier = static_cast<int32_t>(FInfoParametres.size());
  for (int32_t I = 0; I < ANombre; ++I) FInfoParametres.push_back(Creer<TInfoParametreServiceInvocable>());
  return LPremier;
}

void TypeListeInfoParametresServiceInvocable::Vider() {
  for (TInfoParametreServiceInvocable* P : FInfoParametres) TObjet::Liberer(P);
  FInfoParametres.clear();
}

void TypeListeInfoParametresServiceInvocable::Serialiser(IFormatter& F, TypeClasseFormatSerialisation AFormat) const {
  F.EcrireEntier(static_cast<int32_t>(FInfoParametres.size()));
  for (TInfoParametreServiceInvocable* P : FInfoParametres) AFormat->Serialiser(P->EnInterface(), F);
}

void TypeListeInfoParametresServiceInvocable::Deserialiser(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  Vider();
  CreerInfoParametres(CompteLu(F, 4096));
  for (TInfoParametreServiceInvocable* P : FInfoParametres) AFormat->Deserialiser(P->EnInterface(), F);
}

void TypeListeInfoParametresServiceInvocable::SerialiserPourTrace(IFormatter& F, TypeClasseFormatSerialisation AFormat) const {
  for (TInfoParametreServiceInvocable* P : FInfoParametres) Element(F, "Parametre", [&] { P->Decrire(F, AFormat); });
}

TypeCheminParametre TypeListeInfoParametresServiceInvocable::GetCheminParametre(const std::string& AStrChemin) const {
  size_t LPoint = AStrChemin.find('.');
  if (LPoint != std::string::npos && LPoint + 1 < AStrChemin.size() && AStrChemin[LPoint + 1] == '@') LPoint = std::string::npos;
  const std::string LNom = AStrChemin.substr(0, LPoint);
  int32_t LIndice = -1;
  for (size_t I = 0; I < FInfoParametres.size() && LIndice < 0; ++I)
    if (MemeNomSansCasse(FInfoParametres[I]->Nom, LNom)) LIndice = static_cast<int32_t>(I);
  TypeCheminParametre L{LIndice};
  if (LPoint == std::string::npos || LIndice < 0) return L;
  TRef<ISerialisateurAvecSousParametres> LSous = Interroger<ISerialisateurAvecSousParametres>(FInfoParametres[static_cast<size_t>(LIndice)]->Serialisateur);
  if (!LSous) throw EConvertError("Transtypage incorrect");
  const TypeCheminParametre LReste = LSous->GetSousParametres().GetCheminParametre(AStrChemin.substr(LPoint + 1));
  L.insert(L.end(), LReste.begin(), LReste.end());
  return L;
}

std::vector<TInfoParametreServiceInvocable*> TypeListeInfoParametresServiceInvocable::GetTabInfoParametresTraverses(
    const TypeCheminParametre& AChemin) const {
  std::vector<TInfoParametreServiceInvocable*> L;
  const TypeListeInfoParametresServiceInvocable* LListe = this;
  for (int32_t I : AChemin) {
    if (!LListe) throw EConvertError("Transtypage incorrect");
    if (I < 0 || static_cast<size_t>(I) >= LListe->Nombre()) throw ERangeError("Indice de paramètre hors limites");
    L.push_back(LListe->FInfoParametres[static_cast<size_t>(I)]);
    TRef<ISerialisateurAvecSousParametres> LSous = Interroger<ISerialisateurAvecSousParametres>(L.back()->Serialisateur);
    LListe = LSous ? &LSous->GetSousParametres() : nullptr;
  }
  return L;
}

// ---- Couplings

void TypeInfoCouplageParametresServiceInvocable::SerialiserTout(IFormatter& F) const {
  F.EcrireTableauEntiers(CheminParamUtilisateur);
  F.EcrireTableauEntiers(CheminParamUtilise);
}

void TypeInfoCouplageParametresServiceInvocable::DeserialiserTout(IFormatter& F) {
  CheminParamUtilisateur = F.LireTableauEntiers();
  CheminParamUtilise = F.LireTableauEntiers();
}

void TypeInfoCouplageParametresServiceInvocable::SerialiserPourTrace(IFormatter& F) const {
  Element(F, "CheminParamUtilisateur", [&] { F.EcrireTableauEntiers(CheminParamUtilisateur); });
  Element(F, "CheminParamUtilise", [&] { F.EcrireTableauEntiers(CheminParamUtilise); });
}

namespace {
TConteneurParametre* ConteneurDuChemin(const std::vector<TConteneurParametre*>& AConteneurs, const TypeCheminParametre& AChemin) {
  if (AChemin.empty() || AChemin[0] < 0 || static_cast<size_t>(AChemin[0]) >= AConteneurs.size())
    throw ERangeError("Chemin de paramètre invalide");
  TConteneurParametre* L = AConteneurs[static_cast<size_t>(AChemin[0])];
  for (size_t K = 1; K < AChemin.size(); ++K) {
    if (AChemin[K] < 0 || static_cast<size_t>(AChemin[K]) >= L->NombreSousConteneurs()) throw ERangeError("Chemin de paramètre invalide");
    L = L->SousConteneur(static_cast<size_t>(AChemin[K]));
  }
  return L;
}
}  // namespace

void TypeInfoCouplageParametresServiceInvocable::CouplerConteneurs(const std::vector<TConteneurParametre*>& AConteneurs) const {
  ConteneurDuChemin(AConteneurs, CheminParamUtilisateur)->CouplerAvec(ConteneurDuChemin(AConteneurs, CheminParamUtilise));
}

// ---- Method

bool TInfoMethodeServiceInvocable::ResultatParRegistre() const {
  return AvecValeurRetour && Parametres.Nombre() > 0 && Parametres[0].Offset == 0;
}

namespace {
bool TailleRegistre(int32_t S) { return S == 1 || S == 2 || S == 4 || S == 8; }

TypeModesParametre ModesEffectifs(TypeModesParametre A, int32_t S) {
  using M = TypeModesParametre;
  if (A == M{mpEntrant} && S < 8 && !TailleRegistre(S)) A = {mpEntrant, mpParReference};
  else if (A == M{mpEntrant, mpRegles32En64} && S < 8 && !TailleRegistre(S) && S != 3) A = {mpEntrant, mpParReference};
  else if (A == M{mpEntrant, mpParReference} && TailleRegistre(S)) A = {mpEntrant};
  else if (A == M{mpEntrant, mpParReference, mpRegles32En64} && S >= 1 && S <= 4) A = {mpEntrant};
  A.Exclure(mpRegles32En64);
  return A;
}
}  // namespace

void TInfoMethodeServiceInvocable::CalculerDisposition() {
  for (size_t I = 0; I < Parametres.Nombre(); ++I) Parametres[I].Modes = ModesEffectifs(Parametres[I].ModesAPriori, Parametres[I].GetTaille());
  OffsetInterface = 24;
  TaillePile = 8;
  auto Placer = [&](TInfoParametreServiceInvocable& P) {
    P.Offset = TaillePile + 24;
    TaillePile += P.Modes.Contient(mpParReference) ? 8 : P.TailleAlignee();
  };
  size_t LPremier = 0;
  if (AvecValeurRetour && Parametres.Nombre() > 0) {
    TInfoParametreServiceInvocable& R = Parametres[0];
    if (TailleRegistre(R.GetTaille()) && !R.EstTypeGere()) {
      R.Offset = 0;
      if (R.Modes == TypeModesParametre{mpSortant, mpParReference}) R.Modes = {mpSortant};
    } else {
      Placer(R);
    }
    LPremier = 1;
  }
  for (size_t I = LPremier; I < Parametres.Nombre(); ++I) Placer(Parametres[I]);
  TaillePile = TaillePile < 32 ? 32 : (TaillePile + 15) / 16 * 16;
  MasqueSse = 0;
  uint32_t LBit = 2;
  for (size_t I = ResultatParRegistre() ? 1 : 0; I < Parametres.Nombre() && LBit <= 8; ++I) {
    if (Parametres[I].EstFlottantParValeur()) MasqueSse = static_cast<uint8_t>(MasqueSse | LBit);
    LBit <<= Parametres[I].NombreEmplacements();
  }
}

TInfoParametreServiceInvocable& TInfoMethodeServiceInvocable::GetInfoParametre(const TypeCheminParametre& AChemin) const {
  const auto L = Parametres.GetTabInfoParametresTraverses(AChemin);
  if (L.empty()) throw ERangeError("Chemin de paramètre invalide");
  return *L.back();
}

void TInfoMethodeServiceInvocable::DefinirSerialisateurParametre(const TypeCheminParametre& AChemin,
                                                                 TRef<ISerialisateurParametre> ASerialisateur) {
  GetInfoParametre(AChemin).DefinirSerialisateur(std::move(ASerialisateur));
}

void TInfoMethodeServiceInvocable::CouplerParametres(const std::string& ACheminUtilisateur, const std::string& ACheminUtilise) {
  InfoCouplages.push_back({Parametres.GetCheminParametre(ACheminUtilisateur), Parametres.GetCheminParametre(ACheminUtilise)});
}

void TInfoMethodeServiceInvocable::Serialiser(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  F.EcrireString(Nom);
  F.EcrireBoolean(AvecValeurRetour);
  F.EcrireEntier(static_cast<int32_t>(AutorisationsSpeciales));
  Parametres.Serialiser(F, AFormat);
  F.EcrireEntier(static_cast<int32_t>(InfoCouplages.size()));
  for (const auto& C : InfoCouplages) C.SerialiserTout(F);
}

void TInfoMethodeServiceInvocable::Deserialiser(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  Nom = F.LireString();
  AvecValeurRetour = F.LireBoolean();
  AutorisationsSpeciales = static_cast<uint32_t>(F.LireEntier());
  Parametres.Deserialiser(F, AFormat);
  CalculerDisposition();
  InfoCouplages.assign(static_cast<size_t>(CompteLu(F, 4096)), {});
  for (auto& C : InfoCouplages) C.DeserialiserTout(F);
}

void TInfoMethodeServiceInvocable::SerialiserGeneriqueV1(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  F.EcrireString(Nom);
  F.EcrireEntier(TaillePile);
  F.EcrireBoolean(ResultatParRegistre());
  F.EcrireEntier(static_cast<int32_t>(AutorisationsSpeciales));
  F.EcrireEntier(OffsetInterface == 0 ? 0 : OffsetInterface - 8);
  Parametres.Serialiser(F, AFormat);
}

void TInfoMethodeServiceInvocable::DeserialiserGeneriqueV1(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  Nom = F.LireString();
  F.LireEntier();
  F.LireBoolean();
  AutorisationsSpeciales = static_cast<uint32_t>(F.LireEntier());
  F.LireEntier();
  Parametres.Deserialiser(F, AFormat);
  AvecValeurRetour = Parametres.Nombre() > 0 && Parametres[0].Nom == "Result";
  CalculerDisposition();
}

void TInfoMethodeServiceInvocable::Decrire(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  Element(F, "Classe", [&] { F.EcrireString(ClassName()); });
  Element(F, "Nom", [&] { F.EcrireString(Nom); });
  Element(F, "AvecValeurRetour", [&] { F.EcrireBoolean(AvecValeurRetour); });
  Element(F, "TaillePile", [&] { F.EcrireEntier(TaillePile); });
  Element(F, "AutorisationsSpeciales", [&] { F.EcrireCardinal(AutorisationsSpeciales); });
  Element(F, "OffsetInterface", [&] { F.EcrireEntier(OffsetInterface); });
  Element(F, "MasqueSse", [&] { F.EcrireByte(MasqueSse); });
  Element(F, "Parametres", [&] { Parametres.SerialiserPourTrace(F, AFormat); });
  Element(F, "InfoCouplages", [&] {
    for (const auto& C : InfoCouplages) Element(F, "InfoCouplage", [&] { C.SerialiserPourTrace(F); });
  });
}

// ---- Service

void TInfoServiceInvocable::SetNombreMethodes(int32_t ANombre) {
  const auto N = static_cast<size_t>(ANombre < 0 ? 0 : ANombre);
  for (size_t I = N; I < FMethodes.size(); ++I) TObjet::Liberer(FMethodes[I]);
  const size_t LAncien = FMethodes.size();
  FMethodes.resize(N);
  for (size_t I = LAncien; I < N; ++I) FMethodes[I] = Creer<TInfoMethodeServiceInvocable>();
}

TInfoMethodeServiceInvocable* TInfoServiceInvocable::ChercherMethode(const std::string& ANom) {
  for (TInfoMethodeServiceInvocable* M : FMethodes)
    if (MemeNomSansCasse(M->Nom, ANom)) return M;
  return nullptr;
}

bool TInfoServiceInvocable::SansParametreSortant(bool AStrict) {
  for (TInfoMethodeServiceInvocable* M : FMethodes)
    for (size_t I = 0; I < M->Parametres.Nombre(); ++I) {
      const TypeModesParametre LModes = M->Parametres[I].Modes;
      if (!LModes.Contient(mpSortant)) continue;
      if (AStrict || !LModes.Contient(mpEntrant)) return false;
    }
  return true;
}

void TInfoServiceInvocable::LireMethodes(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  SetNombreMethodes(0);
  SetNombreMethodes(CompteLu(F, 4096));
  for (TInfoMethodeServiceInvocable* M : FMethodes) AFormat->Deserialiser(M->EnInterface(), F);
}

void TInfoServiceInvocable::Serialiser(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  F.EcrireGuid(GuidService);
  F.EcrireString(NomService);
  F.EcrireEntier(static_cast<int32_t>(AutorisationsSpeciales));
  F.EcrireEntier(GetNombreMethodes());
  for (TInfoMethodeServiceInvocable* M : FMethodes) AFormat->Serialiser(M->EnInterface(), F);
}

void TInfoServiceInvocable::Deserialiser(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  GuidService = F.LireGuid();
  NomService = F.LireString();
  AutorisationsSpeciales = static_cast<uint32_t>(F.LireEntier());
  LireMethodes(F, AFormat);
}

void TInfoServiceInvocable::SerialiserGeneriqueV1(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  F.EcrireGuid(GuidService);
  F.EcrireString(NomService);
  F.EcrireEntier(GetNombreMethodes());
  for (TInfoMethodeServiceInvocable* M : FMethodes) AFormat->Serialiser(M->EnInterface(), F);
}

void TInfoServiceInvocable::DeserialiserGeneriqueV1(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  GuidService = F.LireGuid();
  NomService = F.LireString();
  LireMethodes(F, AFormat);
  AutorisationsSpeciales = 256;
}

void TInfoServiceInvocable::Decrire(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  Element(F, "GuidService", [&] { F.EcrireGuid(GuidService); });
  Element(F, "NomService", [&] { F.EcrireString(NomService); });
  Element(F, "AutorisationsSpeciales", [&] { F.EcrireCardinal(AutorisationsSpeciales); });
  Element(F, "Methodes", [&] {
    for (TInfoMethodeServiceInvocable* M : FMethodes) Element(F, "Methode", [&] { M->Decrire(F, AFormat); });
  });
}

uint32_t OptionsAppelServi(IInfoServiceInvocable& AInfo, int32_t AIndiceMethode, uint32_t AOptionsAppel) {
  const uint32_t LAttendues = AInfo.GetAutorisationsSpeciales() | AInfo.GetMethode(AIndiceMethode).AutorisationsSpeciales;
  const uint32_t LEcarts = (AOptionsAppel ^ LAttendues) & (~KMasqueOptionsLibres | KOptionsAssouplissantes);
  if (LEcarts) throw Exception(KOptionsInattendues);
  return AOptionsAppel;
}

}  // namespace qv
