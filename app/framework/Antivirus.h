// Antivirus checks of the files users store: the content is sent to an antivirus server by
// an ICAP RESPMOD request, and an infection or a failure comes back as a result. The
// settings live in a section of the application settings; new settings are only kept once
// the server has recognised the standard EICAR test file.
#pragma once

#include <sys/socket.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "core/serialisation/PersistanceParametresApplicatif.h"
#include "core/base/Exceptions.h"
#include "core/serialisation/Resultat.h"

namespace qv {

QV_DECLARER_EXCEPTION(EParametresAntivirus, Exception);

struct TypeParametresAntivirus {
  bool FInterrogerServeur = false;
  std::string FUriServeur;
  std::string FUserAgent;
  std::string FNomServeur;  // the URI's authority, as written
  sockaddr_storage FAdresseIpServeur {};
  socklen_t FLongueurAdresseIpServeur = 0;
  int64_t FTickcountMaxResolutionDNS = 0;  // the address is trusted until then

  // With AInterrogerServeur, checks the URI ("icap://" host [":" port] "/" path, port 1344 by
  // default) and resolves the server; raises EParametresAntivirus otherwise.
  static TypeParametresAntivirus Create(bool AInterrogerServeur, const std::string& AUriServeur,
                                        const std::string& AUserAgent);
};

enum TypeNatureResultatAntivirus : uint8_t {
  nraInfecte,
  nraEchecConnexion,
  nraEchecEnvoi,
  nraEchecReception,
  nraEchecAnalyseReponse
};

struct IResultatAntivirus : IResultat {
  QV_INTERFACE("{6157EDBA-7F39-4539-9391-EAF61A9EA230}");
  virtual std::string GetServeur() = 0;
  virtual void SetServeur(const std::string& A) = 0;
  virtual std::string GetFichier() = 0;
  virtual void SetFichier(const std::string& A) = 0;
  virtual TypeNatureResultatAntivirus GetNature() = 0;
  virtual void SetNature(TypeNatureResultatAntivirus A) = 0;
  virtual int32_t GetCodeErreur() = 0;
  virtual void SetCodeErreur(int32_t A) = 0;
  virtual std::string GetNomVirus() = 0;
  virtual void SetNomVirus(const std::string& A) = 0;
  virtual std::string GetReponse() = 0;
  virtual void SetReponse(const std::string& A) = 0;
};

// Always an error; the network failures count as cancellations.
class TResultatAntivirus : public TAvecInterfaces<TResultat, IResultatAntivirus> {
  QV_CLASSE_SERIALISABLE(TResultatAntivirus, TResultat)
  using TAvecInterfaces::TAvecInterfaces;

  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

  std::string GetMessage() override;
  bool EstUneErreur() override { return true; }
  bool EstUneAnnulation() override;
  int32_t NbResultats() override { return TResultat::NbResultats(); }
  IResultats GetResultats() override { return TResultat::GetResultats(); }
  IResultats GetTousLesResultats() override { return TResultat::GetTousLesResultats(); }
  Exception* CreerException() override { return TResultat::CreerException(); }
  void AjouterResultat(TRef<IResultat> AResultat) override { TResultat::AjouterResultat(std::move(AResultat)); }
  void AjouterDans(TRef<IResultat> AResultat) override { TResultat::AjouterDans(std::move(AResultat)); }

  std::string GetServeur() override { return FServeur; }
  void SetServeur(const std::string& A) override { FServeur = A; }
  std::string GetFichier() override { return FFichier; }
  void SetFichier(const std::string& A) override { FFichier = A; }
  TypeNatureResultatAntivirus GetNature() override { return FNature; }
  void SetNature(TypeNatureResultatAntivirus A) override { FNature = A; }
  int32_t GetCodeErreur() override { return FCodeErreur; }
  void SetCodeErreur(int32_t A) override { FCodeErreur = A; }
  std::string GetNomVirus() override { return FNomVirus; }
  void SetNomVirus(const std::string& A) override { FNomVirus = A; }
  std::string GetReponse() override { return FReponse; }
  void SetReponse(const std::string& A) override { FReponse = A; }

private:
  std::string FServeur;
  std::string FFichier;
  TypeNatureResultatAntivirus FNature = nraInfecte;
  int32_t FCodeErreur = 0;
  std::string FNomVirus;
  std::string FReponse;
};

struct IStockageParametresAntivirus : IInterface {
  QV_INTERFACE("{CAA30B61-44A1-4EE0-AB19-A53BCE0B89BD}");
  virtual std::string GetUserAgent() = 0;
  virtual TypeParametresAntivirus Lire() = 0;
  virtual void Ecrire(const TypeParametresAntivirus& AParametres) = 0;
};

// The section "SymantecScanEngine" of the application settings (version 2 written; the
// server name and port of version 1 still read).
class TStockageParametresAntivirus : public TAvecInterfaces<TObjetInterfacable, IStockageParametresAntivirus> {
public:
  TStockageParametresAntivirus(TRef<IPersistanceParametresApplicatif> AParametres, std::string AUserAgent);

  std::string GetUserAgent() override { return FUserAgent; }
  TypeParametresAntivirus Lire() override;
  void Ecrire(const TypeParametresAntivirus& AParametres) override;

private:
  TRef<IPersistanceParametresApplicatif> FParametres;
  std::string FUserAgent;
  TypeParametresAntivirus FCache;
  bool FCharge = false;
};

std::string ConstruireUriIcap(const std::string& AServeur, const std::string& APort);

// What an ICAP answer says: its header (up to the blank line, ASCII) and, for an
// infection, the virus name.
enum class TypeReponseIcap : uint8_t { Saine, Infectee, Autre };
TypeReponseIcap AnalyserReponseIcap(std::string_view ABloc, std::string& AEntete, std::string& ANomVirus);

// Nil when the content is clean or the checks are off.
void AnalyserContenu(TRef<IResultatAntivirus>& AResultat, std::string_view AContenu, const std::string& ANomFichier,
                     const TypeParametresAntivirus& AParametres);
// Raises unless the server finds the EICAR test file under a name holding ATexteAttendu
// ("eicar" when empty), letter case ignored.
void TesterServeur(const TypeParametresAntivirus& AParametres, const std::string& ATexteAttendu);

}  // namespace qv
