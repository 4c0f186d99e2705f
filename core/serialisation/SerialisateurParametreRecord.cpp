#include "core/serialisation/SerialisateurParametreRecord.h"

#include <cstring>

namespace qv {

QV_DECLARER_CLASSES_SERIALISABLES(TSerialisateurParametreRecord);

namespace {
int32_t Arrondir(int32_t X, int32_t Y) { return Y <= 0 ? X : (X + Y - 1) / Y * Y; }
uint8_t* A(void* P, int32_t AOffset) { return static_cast<uint8_t*>(P) + AOffset; }
const uint8_t* A(const void* P, int32_t AOffset) { return static_cast<const uint8_t*>(P) + AOffset; }
}  // namespace

void TSerialisateurParametreRecord::CalculerOffsets() {
  int32_t LFin = 0;
  for (size_t I = 0; I < InfoChamps.Nombre(); ++I) {
    TInfoParametreServiceInvocable& C = InfoChamps[I];
    C.Offset = Compacte ? LFin : Arrondir(LFin, C.GetAlignement());
    LFin = C.Offset + C.GetTaille();
  }
  Taille = Compacte ? LFin : Arrondir(LFin, GetAlignement());
}

void TSerialisateurParametreRecord::DetecterCompacite() {
  int32_t LFin = 0;
  auto Decider = [&](int32_t AOffset, int32_t AAlignement) -> bool {
    const int32_t P = Arrondir(LFin, AAlignement);
    if (P == LFin) return false;
    if (AOffset == P) {
      Compacte = false;
      return true;
    }
    if (AOffset == LFin) {
      Compacte = true;
      return true;
    }
    return false;
  };
  Compacte = false;
  for (size_t I = 0; I < InfoChamps.Nombre(); ++I) {
    const TInfoParametreServiceInvocable& C = InfoChamps[I];
    if (Decider(C.Offset, C.GetAlignement())) return;
    LFin = C.Offset + C.GetTaille();
  }
  Decider(Taille, GetAlignement());
}

void TSerialisateurParametreRecord::VerifierChamps() const {
  for (size_t I = 0; I < InfoChamps.Nombre(); ++I) {
    const TInfoParametreServiceInvocable& C = InfoChamps[I];
    if (!C.Serialisateur || C.Offset < 0 || C.Offset + C.GetTaille() > Taille) throw EReadError("Erreur de lecture du flux");
  }
}

int32_t TSerialisateurParametreRecord::GetAlignement() {
  if (Compacte) return 1;
  int32_t L = 0;
  for (size_t I = 0; I < InfoChamps.Nombre(); ++I) L = std::max(L, InfoChamps[I].GetAlignement());
  return L;
}

bool TSerialisateurParametreRecord::EstTypeGere() {
  for (size_t I = 0; I < InfoChamps.Nombre(); ++I)
    if (InfoChamps[I].EstTypeGere()) return true;
  return false;
}

void TSerialisateurParametreRecord::ConstruireValeur(void* AAdresse) {
  std::memset(AAdresse, 0, static_cast<size_t>(Taille));
  for (size_t I = 0; I < InfoChamps.Nombre(); ++I) InfoChamps[I].Serialisateur->ConstruireValeur(A(AAdresse, InfoChamps[I].Offset));
}

void TSerialisateurParametreRecord::DetruireValeur(void* AAdresse) {
  for (size_t I = 0; I < InfoChamps.Nombre(); ++I) InfoChamps[I].Serialisateur->DetruireValeur(A(AAdresse, InfoChamps[I].Offset));
}

TConteneurParametre* TSerialisateurParametreRecord::CreerConteneur(const std::string& ANom) {
  TConteneurParametre* L = TSerialisateurParametre::CreerConteneur(ANom);
  L->SetNombreSousConteneurs(InfoChamps.Nombre());
  for (size_t I = 0; I < InfoChamps.Nombre(); ++I) L->SetSousConteneur(I, InfoChamps[I].CreerConteneur());
  return L;
}

void TSerialisateurParametreRecord::LibererConteneur(TConteneurParametre* AConteneur, bool AFinaliser) {
  if (!AConteneur) return;
  // The fields' containers hold copies of what the record holds: only the record's own
  // bytes are finalised, so that an object field is never freed twice.
  for (size_t I = 0; I < AConteneur->NombreSousConteneurs() && I < InfoChamps.Nombre(); ++I)
    InfoChamps[I].LibererConteneur(AConteneur->SousConteneur(I), false);
  AConteneur->SetNombreSousConteneurs(0);
  TSerialisateurParametre::LibererConteneur(AConteneur, AFinaliser);
}

void TSerialisateurParametreRecord::CopierValeur(const void* ASource, void* ADestination, bool AFinaliser) {
  for (size_t I = 0; I < InfoChamps.Nombre(); ++I) {
    const TInfoParametreServiceInvocable& C = InfoChamps[I];
    C.CopierValeur(A(ASource, C.Offset), A(ADestination, C.Offset), AFinaliser);
  }
}

void TSerialisateurParametreRecord::RazValeur(void* AAdresse, bool AFinaliser) {
  for (size_t I = 0; I < InfoChamps.Nombre(); ++I) InfoChamps[I].RazValeur(A(AAdresse, InfoChamps[I].Offset), AFinaliser);
}

void TSerialisateurParametreRecord::EcrireValeur(TConteneurParametre& AConteneur, IFormatter& F, TypeClasseFormatSerialisation AFormat,
                                                 bool ASurPlace) {
  for (size_t I = 0; I < InfoChamps.Nombre(); ++I)
    InfoChamps[I].CopierValeur(A(AConteneur.AdresseValeur(), InfoChamps[I].Offset), AConteneur.SousConteneur(I)->AdresseValeur(), false);
  for (size_t I = 0; I < InfoChamps.Nombre(); ++I) InfoChamps[I].EcrireValeur(*AConteneur.SousConteneur(I), F, AFormat, ASurPlace);
}

void TSerialisateurParametreRecord::LireValeur(TConteneurParametre& AConteneur, IFormatter& F, TypeClasseFormatSerialisation AFormat,
                                               bool ASurPlace) {
  for (size_t I = 0; I < InfoChamps.Nombre(); ++I) {
    TConteneurParametre& LSous = *AConteneur.SousConteneur(I);
    InfoChamps[I].LireValeur(LSous, F, AFormat, ASurPlace);
    InfoChamps[I].CopierValeur(LSous.AdresseValeur(), A(AConteneur.AdresseValeur(), InfoChamps[I].Offset), false);
  }
}

void TSerialisateurParametreRecord::Serialiser(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  F.EcrireBoolean(Compacte);
  InfoChamps.Serialiser(F, AFormat);
}

void TSerialisateurParametreRecord::Deserialiser(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  TGardeImbricationLecture LGarde;
  Compacte = F.LireBoolean();
  InfoChamps.Deserialiser(F, AFormat);
  for (size_t I = 0; I < InfoChamps.Nombre(); ++I)
    if (!InfoChamps[I].Serialisateur) throw EReadError("Erreur de lecture du flux");
  CalculerOffsets();
  VerifierChamps();
}

void TSerialisateurParametreRecord::SerialiserGeneriqueV1(IFormatter& F, TypeClasseFormatSerialisation) {
  F.EcrireEntier(Taille);
  InfoChamps.Serialiser(F, TFSSerialisationGeneriqueV1SousParametre::Instance());
}

void TSerialisateurParametreRecord::DeserialiserGeneriqueV1(IFormatter& F, TypeClasseFormatSerialisation) {
  TGardeImbricationLecture LGarde;
  F.LireEntier();
  Compacte = false;
  InfoChamps.Deserialiser(F, TFSSerialisationGeneriqueV1SousParametre::Instance());
  for (size_t I = 0; I < InfoChamps.Nombre(); ++I)
    if (!InfoChamps[I].Serialisateur) throw EReadError("Erreur de lecture du flux");
  CalculerOffsets();
  VerifierChamps();
}

void TSerialisateurParametreRecord::Decrire(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametre::Decrire(F, AFormat);
  F.EcrireDebutElement("Taille");
  F.EcrireEntier(Taille);
  F.EcrireFinElement();
  F.EcrireDebutElement("InfoChamps");
  InfoChamps.SerialiserPourTrace(F, AFormat);
  F.EcrireFinElement();
}

}  // namespace qv
